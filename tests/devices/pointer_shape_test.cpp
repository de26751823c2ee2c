/*
 * Checks how a pointer shape, sixteen rows of screen mask followed by sixteen rows of pointer
 * mask, becomes pixel values. One test tries the bit pairs in a single row, the other converts the
 * whole arrow. Both compare text made by Row, so a failure prints the row as a picture.
 */
#include "devices/pointer_shape.h"

#include <gtest/gtest.h>

#include <string>

namespace hullcat {
namespace {

// One row of pixels as characters: '.' transparent, 'o' colour 0, '1' colour 1,
// '#' colour 15.
std::string Row(const PointerPixels& pixels, int row) {
  std::string s;
  for (uint8_t p : pixels[static_cast<size_t>(row)]) {
    // An unexpected value becomes '?', which matches none of the expected rows.
    s += p == kTransparentPointerPixel ? '.' : p == 0 ? 'o' : p == 1 ? '1' : p == 15 ? '#' : '?';
  }
  return s;
}

TEST(ShapeToPixels, EachPairOfMaskBitsGivesItsPixel) {
  struct Case {
    uint16_t screenMask, pointerMask;
    const char* row;
  };
  // In the last case bit 14 is set only in the screen mask and gives '.', bit 1 only in the
  // pointer mask and gives '#', and bit 0 in both and gives '1'.
  const Case cases[] = {
      {0x8000, 0x8000, "1ooooooooooooooo"},
      {0x8000, 0x0000, ".ooooooooooooooo"},
      {0x0000, 0x8000, "#ooooooooooooooo"},
      {0x0000, 0x0000, "oooooooooooooooo"},
      // Bit 15 is the leftmost pixel, bit 0 the rightmost.
      {0x4001, 0x0003, "o.oooooooooooo#1"},
  };
  for (const Case& c : cases) {
    PointerShape shape{};
    shape[3] = c.screenMask;
    shape[kPointerSize + 3] = c.pointerMask;
    EXPECT_EQ(Row(ShapeToPixels(shape), 3), c.row)
        << std::hex << c.screenMask << "/" << c.pointerMask;
  }
}

TEST(ShapeToPixels, TheArrow) {
  const PointerPixels arrow = ShapeToPixels(kArrowShape);
  const char* const rows[kPointerSize] = {
      "oo..............", "o#o.............", "o##o............", "o###o...........",
      "o####o..........", "o#####o.........", "o######o........", "o#######o.......",
      "o########o......", "o#########o.....", "o#####ooooo.....", "o##oo##o........",
      "o#o.o##o........", "oo...o##o.......", ".....o##o.......", "......ooo.......",
  };
  for (int row = 0; row < kPointerSize; ++row)
    EXPECT_EQ(Row(arrow, row), rows[row]) << "row " << row;
}

}  // namespace
}  // namespace hullcat
