/*
 * Checks the arithmetic that places a 640 x 480 screen in a window and leads back from the mouse
 * to a screen pixel. The tests are tables of sizes and expected results for functions that take
 * all their input as arguments. They follow the path of a picture: the opening window scale, the
 * letterbox rectangle, the scaling steps, then the mapping of window points through such a
 * rectangle. The last test covers the stretch of title rows over the screen's height.
 */
#include "platform/backend/display_geometry.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/video/video_adapter.h"

namespace hullcat::platform {
namespace {

TEST(ScaleModeFromSetting, SharpUnlessIntegerIsAsked) {
  // An absent setting means sharp, while a wrong one gives nullopt, so the caller can tell the two
  // apart. Case is ignored, but blanks are not trimmed: "integer " is refused.
  EXPECT_EQ(ScaleModeFromSetting(std::nullopt), ScaleMode::kSharp);
  EXPECT_EQ(ScaleModeFromSetting("sharp"), ScaleMode::kSharp);
  EXPECT_EQ(ScaleModeFromSetting("Integer"), ScaleMode::kInteger);
  for (const char* wrong : {"", "int", "integer ", "2", "linear"})
    EXPECT_EQ(ScaleModeFromSetting(std::string(wrong)), std::nullopt) << "'" << wrong << "'";
}

TEST(InitialWindowScale, TheLargestMultipleThatFitsWithTheBorders) {
  struct Case {
    int width, height, bordersWidth, bordersHeight, scale;
  };
  // Scale n fits when 640n and 480n plus the borders stay within the desktop, and the result does
  // not drop below 1. On 2560 x 1440 with borders of 4 x 28, three times would need 2564 columns,
  // so the scale is 2.
  for (const Case& c : {
           Case{1920, 1080, 0, 0, 2},
           Case{1920, 1080, 2, 30, 2},
           // 1280 x 1024 less a panel of 40: 960 rows and a title bar do not fit.
           Case{1280, 984, 2, 30, 1},
           Case{1280, 960, 0, 0, 2},
           Case{1280, 960, 0, 1, 1},
           Case{1279, 960, 0, 0, 1},
           Case{2560, 1440, 0, 0, 3},
           Case{2560, 1440, 4, 28, 2},
           Case{3840, 2160, 4, 28, 4},
           Case{800, 600, 0, 0, 1},
           Case{0, 0, 0, 0, 1},
       }) {
    EXPECT_EQ(InitialWindowScale(c.width, c.height, c.bordersWidth, c.bordersHeight), c.scale)
        << c.width << "x" << c.height << " borders " << c.bordersWidth << "x" << c.bordersHeight;
  }
}

TEST(LetterboxRect, TheSharpFitKeepsTheShapeAndFillsWhatTheAspectAllows) {
  struct Case {
    int width, height;
    PixelRect rect;
  };
  // The tighter side sets the size and the rest is split into margins, rounded down. For 1366 x
  // 768 the height allows 768 * 4 / 3 = 1024 columns, leaving (1366 - 1024) / 2 = 171 on the left.
  // For 500 x 400 the spare 25 rows give a top margin of 12.
  const Case cases[] = {
      {640, 480, {0, 0, 640, 480}},
      {1200, 900, {0, 0, 1200, 900}},
      {1366, 768, {171, 0, 1024, 768}},
      {1920, 1080, {240, 0, 1440, 1080}},
      {1280, 1024, {0, 32, 1280, 960}},
      {1201, 900, {0, 0, 1200, 900}},
      {1367, 769, {171, 0, 1025, 769}},
      {500, 400, {0, 12, 500, 375}},
      {0, 480, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LetterboxRect(c.width, c.height, ScaleMode::kSharp), c.rect)
        << c.width << "x" << c.height;
  }
}

TEST(LetterboxRect, IntegerWholeMultiplesCentredAndSmallAreasShrunkInShape) {
  struct Case {
    int width, height;
    PixelRect rect;
  };
  // The smaller whole multiple of the two sides counts: 1919 x 1440 holds three screens in height
  // but only two in width, so it gets 1280 x 960 at (319, 240). An area below 640 x 480 cannot
  // hold one whole screen and falls back to a shrunken 4:3 picture.
  const Case cases[] = {
      {640, 480, {0, 0, 640, 480}},        {1280, 960, {0, 0, 1280, 960}},
      {1300, 1000, {10, 20, 1280, 960}},   {1920, 1080, {320, 60, 1280, 960}},
      {1919, 1440, {319, 240, 1280, 960}}, {1920, 1441, {0, 0, 1920, 1440}},
      {700, 2000, {30, 760, 640, 480}},    {320, 480, {0, 120, 320, 240}},
      {640, 240, {160, 0, 320, 240}},      {0, 480, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LetterboxRect(c.width, c.height, ScaleMode::kInteger), c.rect)
        << c.width << "x" << c.height;
  }
}

TEST(SharpScalingSteps, WholeMultiplesDirectlyOthersFromTheNextMultipleUp) {
  struct Case {
    int width, height;
    SharpSteps steps;
  };
  // The number is the ratio to 640 x 480 rounded up, and the flag marks a size that is no whole
  // multiple. 1200 x 900 is 1.875 times the screen, hence {2, true}. An empty rectangle still
  // gives a multiple of 1, not 0.
  const Case cases[] = {
      {640, 480, {1, false}}, {1280, 960, {2, false}}, {1920, 1440, {3, false}},
      {1024, 768, {2, true}}, {1200, 900, {2, true}},  {1440, 1080, {3, true}},
      {700, 525, {2, true}},  {500, 375, {1, true}},   {0, 0, {1, false}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SharpScalingSteps({0, 0, c.width, c.height}), c.steps) << c.width << "x" << c.height;
  }
}

TEST(WindowToScreen, ThePixelUnderTheCentreOfThePointHeldToTheEdges) {
  struct Case {
    const char* what;
    WindowMapping mapping;
    int x, y;
    ScreenPoint point;
  };
  // A mapping holds the screen's rectangle in pixels, the output size in pixels and the window
  // size in points. The last two differ only on the high-density display.
  const WindowMapping window1200{{0, 0, 1200, 900}, 1200, 900, 1200, 900};
  const WindowMapping full1366{{171, 0, 1024, 768}, 1366, 768, 1366, 768};
  const WindowMapping twice{{320, 60, 1280, 960}, 1920, 1080, 1920, 1080};
  // A high-density display: 800 x 600 points, 1600 x 1200 pixels.
  const WindowMapping dense{{0, 0, 1600, 1200}, 1600, 1200, 800, 600};
  // The centre of the point is what gets mapped. In "dense", point 1 has its centre at 1.5 points,
  // or pixel 3, and 3 * 640 / 1600 = 1.2 gives column 1; its left edge would give 0.8 and column
  // 0. Results are then held to 0..639 and 0..479, and an empty mapping must give 0,0 despite its
  // zero sizes.
  const Case cases[] = {
      {"1200", window1200, 0, 0, {0, 0}},
      {"1200", window1200, 1199, 899, {639, 479}},
      // Screen row 16 begins 30 window rows down, screen column 8 at 15.
      {"1200", window1200, 14, 29, {7, 15}},
      {"1200", window1200, 15, 30, {8, 16}},
      {"1366", full1366, 170, 0, {0, 0}},  // the bar left of the screen
      {"1366", full1366, 172, 0, {0, 0}},
      {"1366", full1366, 173, 1, {1, 0}},
      {"1366", full1366, 1194, 767, {639, 479}},
      {"1366", full1366, 1365, 767, {639, 479}},
      {"twice", twice, 320, 60, {0, 0}},
      {"twice", twice, 322, 62, {1, 1}},
      {"twice", twice, 960, 540, {320, 240}},
      {"twice", twice, -300, -40, {0, 0}},  // outside the window while a button is held
      {"twice", twice, 1919, 1079, {639, 479}},
      {"dense", dense, 0, 0, {0, 0}},
      {"dense", dense, 1, 1, {1, 1}},
      {"dense", dense, 255, 191, {204, 153}},
      {"dense", dense, 799, 599, {639, 479}},
      {"empty", WindowMapping{}, 5, 5, {0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WindowToScreen(c.mapping, c.x, c.y), c.point) << c.what << " " << c.x << "," << c.y;
  }
}

// 200 title rows over 480 screen rows make 2.4 each, so screen row 2 falls at 0.83 in title row 0
// and row 3 at 1.25 in title row 1.
TEST(TitleStretch, EveryTitleRowTakesTwoOrThreeScreenRowsInOrder) {
  EXPECT_EQ(TitleRowForScreenRow(0), 0);
  EXPECT_EQ(TitleRowForScreenRow(2), 0);
  EXPECT_EQ(TitleRowForScreenRow(3), 1);
  EXPECT_EQ(TitleRowForScreenRow(479), kTitleHeight - 1);
  int rows[kTitleHeight] = {};
  int previous = 0;
  for (int y = 0; y < kScreenHeightPx; ++y) {
    const int row = TitleRowForScreenRow(y);
    // Going neither back nor ahead by more than one row means that no title row is skipped between
    // the first and the last.
    ASSERT_GE(row, previous) << y;
    ASSERT_LE(row, previous + 1) << y;
    rows[row]++;
    previous = row;
  }
  for (int row = 0; row < kTitleHeight; ++row) {
    EXPECT_TRUE(rows[row] == 2 || rows[row] == 3) << "title row " << row << ": " << rows[row];
  }
}

}  // namespace
}  // namespace hullcat::platform
