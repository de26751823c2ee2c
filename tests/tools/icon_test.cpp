// The program's icon as the build draws it: a ship on a transparent background, and
// the window's icon in the resource file the same picture as the installed one.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "io/io_state.h"
#include "io/resource_cache.h"
#include "io/resource_catalogue.h"
#include "io/resource_file.h"
#include "io/stream.h"
#include "io/window_icon.h"
#include "platform/host/dos_files.h"
#include "support/fresh_state.h"
#include "support/png_reader.h"

namespace hullcat {
namespace {

class IconTest : public test::FreshStateTest {};

TEST_F(IconTest, AShipOnATransparentBackgroundInTheWindowAsOnTheDesktop) {
  const auto png = test::ReadPngRgba(std::string(HULLCAT_BUILD_DIR) + "/icons/hullcat.png");
  ASSERT_TRUE(png);
  ASSERT_EQ(png->width, 64);
  ASSERT_EQ(png->height, 64);
  auto alpha = [&](int x, int y) { return png->rgba[(static_cast<size_t>(y) * 64 + x) * 4 + 3]; };
  int clear = 0, opaque = 0;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      clear += alpha(x, y) == 0;
      opaque += alpha(x, y) == 255;
    }
  }
  // The corners away from the engines' glow (which fades out towards the lower left).
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{63, 0}, std::pair{63, 63}})
    EXPECT_EQ(alpha(x, y), 0) << x << "," << y;
  // The ship covers a good part of the middle; around it the desktop shows through.
  EXPECT_GT(opaque, 64 * 64 / 10) << opaque << " opaque pixels";
  EXPECT_GT(clear, 64 * 64 / 3) << clear << " transparent pixels";

  io.theResources = ResourceFile::Open(
      new FileStream(std::string(HULLCAT_BUILD_DIR) + "/HULLCAT.RES", platform::kOpenReadOnly));
  ASSERT_NE(io.theResources, nullptr);
  MemHandle* handle = LoadResource(kResourceWindowIcon);
  ASSERT_NE(handle, nullptr);
  const auto icon = DecodeWindowIcon(handle->data, handle->size);
  UnlockHandle(handle);
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->widthPx, 64);
  EXPECT_EQ(icon->heightPx, 64);
  EXPECT_TRUE(icon->rgba == png->rgba) << "the window's icon differs from the installed one";
}

}  // namespace
}  // namespace hullcat
