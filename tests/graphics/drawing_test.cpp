/*
 * Exercises the drawing primitives by painting on a small test screen and reading back rows,
 * columns or single pixels. The primitives take their line width, colour, pattern, origin and clip
 * from shared state, so each test creates its SmallScreen first, then sets the state it needs,
 * then draws. No test body puts that state back afterwards. Coordinates are inclusive at both
 * ends.
 */
#include "graphics/drawing.h"

#include <gtest/gtest.h>

#include <vector>

#include "graphics/draw_state.h"
#include "graphics/viewport.h"
#include "support/small_screen.h"

namespace hullcat {
namespace {

using test::SmallScreen;

TEST(Drawing, ThickHorizontalLinesCoverRowsFromHalfTheWidthAbove) {
  struct Case {
    uint8_t width;
    std::vector<int> rows;
  };
  // The first row is 10 - width / 2 in whole numbers: 10 for width 1, and 9 for widths 2 and 3.
  // Width 0 draws nothing.
  for (const Case& c : std::vector<Case>{{1, {10}}, {2, {9, 10}}, {3, {9, 10, 11}}, {0, {}}}) {
    SmallScreen screen(16, 16);
    pen.lineWidth = c.width;
    HLine(2, 10, 5);
    EXPECT_EQ(screen.RowsUsed(), c.rows) << "width " << int(c.width);
  }
}

TEST(Drawing, ThickVerticalLineKeepsOnlyColumnsInsideTheClip) {
  SmallScreen screen(16, 16);
  SetClip(4, 0, 15, 15);
  pen.lineWidth = 3;
  VLine(4, 12, 2);  // columns 3..5, the first outside; the y range is ordered
  EXPECT_EQ(screen.ColumnsUsed(), (std::vector<int>{4, 5}));
  EXPECT_EQ(screen.RowsUsed().front(), 2);
  EXPECT_EQ(screen.RowsUsed().back(), 12);
}

TEST(Drawing, LineOutsideTheClipRowsDrawsNothing) {
  SmallScreen screen(16, 16);
  // Both widened lines miss the clip by exactly one row: 1..3 ends just above 4, and 9..11 starts
  // just below 8.
  SetClip(0, 4, 15, 8);
  pen.lineWidth = 3;
  HLine(0, 2, 15);   // rows 1..3, x range inside
  HLine(0, 10, 15);  // rows 9..11
  EXPECT_TRUE(screen.RowsUsed().empty());
}

TEST(Drawing, OriginShiftsAndClipCutsSpans) {
  SmallScreen screen(16, 4);
  SetOrigin(3, 1);
  // The clip counts in surface columns and is not moved by the origin: the line from -10 to 20
  // becomes -7 to 23 and is cut to 5..12.
  SetClip(5, 0, 12, 3);
  pen.drawColor = 7;
  HLine(-10, 0, 20);
  EXPECT_EQ(screen.Row(1), ".....77777777...");
  pen.linePattern = 0xAA;  // anchored to the surface: even columns
  HLine(0, 1, 20);
  EXPECT_EQ(screen.Row(2), "......7.7.7.7...");
}

TEST(Drawing, FillRectColoursAboveFifteenAreCheckerboards) {
  struct Case {
    uint8_t color;
    std::string row0, row1;
  };
  // The low digit paints the even columns of row 0 and the high digit the odd ones; row 1 swaps
  // them. 0x9F thus starts with F, then 9.
  for (const Case& c :
       std::vector<Case>{{0x10, "0101", "1010"}, {0x9F, "F9F9", "9F9F"}, {0x05, "5555", "5555"}}) {
    SmallScreen screen(4, 2);
    // A ground of 3 tells pixels painted with colour 0 from untouched ones.
    screen.Fill(3);
    FillRect(0, 0, 3, 1, c.color);
    EXPECT_EQ(screen.Row(0, 0xFF), c.row0) << int(c.color);
    EXPECT_EQ(screen.Row(1, 0xFF), c.row1) << int(c.color);
  }
}

TEST(Drawing, FillRectPatternLeavesClearBitsWhenTheBackIsTheDrawColour) {
  const uint8_t pattern[8] = {0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0};
  SmallScreen screen(8, 1);
  screen.Fill(3);
  SetFillPattern(pattern);
  pen.drawColor = 9;
  // The x ends are given in reverse order. Back colour 9 equals the pen's, so the four clear bits
  // leave columns 4..7 at 3; the next call, with 4, paints them.
  FillRectPattern(7, 0, 0, 0, 9);
  EXPECT_EQ(screen.Row(0, 0xFF), "99993333");
  FillRectPattern(0, 0, 7, 0, 4);
  EXPECT_EQ(screen.Row(0, 0xFF), "99994444");
}

TEST(Drawing, PutImageTakesTheSourcePixelsOfTheVisiblePositions) {
  // A 4 x 3 image whose pixel value is 16 * row + column + 1 (never 0).
  std::vector<uint8_t> image = {4, 0, 3, 0};
  // Pixels follow the two 16-bit sizes (low byte first), row by row.
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x)
      image.push_back(static_cast<uint8_t>(16 * y + x + 1));
  }
  struct Case {
    int16_t originX, originY;
    int x, y;
    int16_t clipLeft, clipTop;
    int firstX, firstY;  // screen position of the first pixel drawn
    uint8_t firstPixel;
  };
  const std::vector<Case> cases = {
      {0, 0, -2, -1, 0, 0, 0, 0, 16 * 1 + 2 + 1},  // starts at source column 2, row 1
      {5, 2, 0, 0, 0, 0, 5, 2, 1},                 // shifted by the origin
      {5, 2, 0, 0, 7, 3, 7, 3, 16 * 1 + 2 + 1},    // shifted and clipped
  };
  for (const Case& c : cases) {
    SmallScreen screen(16, 8);
    SetOrigin(c.originX, c.originY);
    SetClip(c.clipLeft, c.clipTop, 15, 7);
    PutImage(c.x, c.y, image.data(), 0, -1);
    EXPECT_EQ(screen.ColumnsUsed().front(), c.firstX) << c.x << "," << c.originX;
    EXPECT_EQ(screen.RowsUsed().front(), c.firstY) << c.y << "," << c.originY;
    EXPECT_EQ(screen.at(c.firstX, c.firstY), c.firstPixel) << c.x << "," << c.originX;
  }
}

TEST(Drawing, PutImageFarOutsideDrawsNothing) {
  std::vector<uint8_t> image = {2, 0, 1, 0, 5, 5};
  SmallScreen screen(8, 8);
  PutImage(30000, 0, image.data(), 0, -1);
  PutImage(-30000, -30000, image.data(), 0, -1);
  EXPECT_TRUE(screen.ColumnsUsed().empty());
}

TEST(Drawing, ClipBeyondTheSurfaceIsCutToIt) {
  SmallScreen screen(8, 4);
  SetClip(-100, -100, 1000, 1000);
  FillRect(-5, -5, 50, 50, 6);
  EXPECT_EQ(screen.Row(3), "66666666");
  // Columns 8 and -1 lie one past either edge.
  PutPixel(8, 0, 1);
  PutPixel(-1, 0, 1);
  EXPECT_EQ(screen.Row(0), "66666666");
}

TEST(Drawing, CopyScreenRowsSavesAndRestores) {
  SmallScreen screen(4, 6);
  FillRect(0, 0, 3, 1, 5);
  // Rows 0 and 1 go to 4 and 5, survive the wipe there and are copied back.
  CopyScreenRows(0, 4, 2);
  FillRect(0, 0, 3, 1, 0);
  CopyScreenRows(4, 0, 2);
  EXPECT_EQ(screen.Row(1), "5555");
}

}  // namespace
}  // namespace hullcat
