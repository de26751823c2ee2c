// The window icon's resource: its sizes must account for every byte.
#include "io/window_icon.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hullcat {
namespace {

// Builds a resource: width and height as 16-bit values, low byte first, then pixelBytes bytes
// counting up from 1. The byte count is separate from the sizes so that a case can make them
// disagree. Icon(2, 1, 8) gives 2, 0, 1, 0 and then 1 to 8.
std::vector<uint8_t> Icon(int width, int height, size_t pixelBytes) {
  std::vector<uint8_t> bytes = {
      static_cast<uint8_t>(width & 0xFF), static_cast<uint8_t>(width >> 8),
      static_cast<uint8_t>(height & 0xFF), static_cast<uint8_t>(height >> 8)};
  for (size_t i = 0; i < pixelBytes; ++i)
    bytes.push_back(static_cast<uint8_t>(i + 1));
  return bytes;
}

TEST(WindowIcon, SizesMustFitTheBytes) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    bool decoded;
  };
  // The length must be 4 + width * height * 4, so 2 x 1 needs 12 bytes. The 257 x 1 icon has
  // matching bytes and is refused for its width alone.
  const Case cases[] = {
      {"2 x 1", Icon(2, 1, 8), true},
      {"256 x 256", Icon(256, 256, 256 * 256 * 4), true},
      {"a byte short", Icon(2, 1, 7), false},
      {"a byte over", Icon(2, 1, 9), false},
      {"no width", Icon(0, 1, 0), false},
      {"too wide", Icon(257, 1, 257 * 4), false},
      // 65535 x 65535 would overflow 32 bits of pixel bytes.
      {"the largest sizes", Icon(65535, 65535, 4), false},
      {"no header", {1, 0, 1}, false},
  };
  for (const Case& c : cases) {
    const auto icon = DecodeWindowIcon(c.bytes.data(), c.bytes.size());
    EXPECT_EQ(icon.has_value(), c.decoded) << c.what;
  }
  const std::vector<uint8_t> two = Icon(2, 1, 8);
  const auto icon = DecodeWindowIcon(two.data(), two.size());
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->widthPx, 2);
  EXPECT_EQ(icon->heightPx, 1);
  EXPECT_EQ(icon->rgba, std::vector<uint8_t>(two.begin() + 4, two.end()));
}

}  // namespace
}  // namespace hullcat
