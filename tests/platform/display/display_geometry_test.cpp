/*
 * Checks display geometry that scales by whole multiples only. Tables of sizes give the expected
 * window scale, the centred rectangle, the screen pixel under an output point and the title row
 * behind a screen row. The functions take all their input as arguments; the rectangle used for the
 * point mapping is the one LetterboxRect gives for 1920 x 1080.
 */
#include "platform/display/display_geometry.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/video/video_adapter.h"

namespace hullcat::platform {
namespace {

TEST(InitialWindowScale, TwiceTheScreenWhereTheDesktopHasRoom) {
  struct Case {
    int width, height, scale;
  };
  // The scale is 1 or 2 here: 3840 x 2160 has room for more and still gets 2. Both sides must fit,
  // so 2560 x 959 stays at 1 for want of a single row.
  for (const Case& c :
       {Case{1920, 1080, 2}, Case{1920, 1200, 2}, Case{1280, 960, 2}, Case{1279, 960, 1},
        Case{2560, 959, 1}, Case{3840, 2160, 2}, Case{800, 600, 1}, Case{0, 0, 1}}) {
    EXPECT_EQ(InitialWindowScale(c.width, c.height), c.scale) << c.width << "x" << c.height;
  }
}

TEST(LetterboxRect, WholeMultiplesCentredAndSmallAreasShrunkInShape) {
  struct Case {
    int width, height;
    PixelRect rect;
  };
  // In 1300 x 1000 two screens fit, leaving margins of 20 / 2 = 10 and 40 / 2 = 20. 640 x 240 is
  // too low for one screen and gets 320 x 240 with 160 columns on either side.
  const Case cases[] = {
      {640, 480, {0, 0, 640, 480}},        {1280, 960, {0, 0, 1280, 960}},
      {1300, 1000, {10, 20, 1280, 960}},   {1920, 1080, {320, 60, 1280, 960}},
      {1919, 1440, {319, 240, 1280, 960}}, {1920, 1441, {0, 0, 1920, 1440}},
      {700, 2000, {30, 760, 640, 480}},    {320, 480, {0, 120, 320, 240}},
      {640, 240, {160, 0, 320, 240}},      {0, 480, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LetterboxRect(c.width, c.height), c.rect) << c.width << "x" << c.height;
  }
}

TEST(OutputToScreen, MapsWindowPointsToScreenPixelsHeldToTheEdges) {
  const PixelRect screen{320, 60, 1280, 960};
  struct Case {
    int x, y;
    ScreenPoint point;
  };
  // At twice the size, columns 320 and 321 both belong to screen column 0 and 322 begins column 1.
  // Points in the bars take the nearest edge: 1600 would be column 640 and is held to 639.
  const Case cases[] = {
      {320, 60, {0, 0}},        {321, 61, {0, 0}},        {322, 62, {1, 1}},
      {1599, 1019, {639, 479}}, {960, 540, {320, 240}},   {0, 0, {0, 0}},
      {319, 59, {0, 0}},        {1919, 1079, {639, 479}}, {1600, 60, {639, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OutputToScreen(screen, c.x, c.y), c.point) << c.x << "," << c.y;
  }
}

TEST(TitleStretch, EveryTitleRowTakesTwoOrThreeScreenRowsInOrder) {
  EXPECT_EQ(TitleRowForScreenRow(0), 0);
  EXPECT_EQ(TitleRowForScreenRow(2), 0);
  EXPECT_EQ(TitleRowForScreenRow(3), 1);
  EXPECT_EQ(TitleRowForScreenRow(479), kTitleHeight - 1);
  int rows[kTitleHeight] = {};
  int previous = 0;
  for (int y = 0; y < kScreenHeightPx; ++y) {
    const int row = TitleRowForScreenRow(y);
    ASSERT_GE(row, previous) << y;
    ASSERT_LE(row, previous + 1) << y;
    rows[row]++;
    previous = row;
  }
  // 480 screen rows over 200 title rows average 2.4, so a count other than two or three means an
  // uneven stretch.
  for (int row = 0; row < kTitleHeight; ++row) {
    EXPECT_TRUE(rows[row] == 2 || rows[row] == 3) << "title row " << row << ": " << rows[row];
  }
}

}  // namespace
}  // namespace hullcat::platform
