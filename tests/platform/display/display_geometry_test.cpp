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
  for (int row = 0; row < kTitleHeight; ++row) {
    EXPECT_TRUE(rows[row] == 2 || rows[row] == 3) << "title row " << row << ": " << rows[row];
  }
}

Frame TitleFrame() {
  Frame frame;
  frame.width = kTitleWidth;
  frame.height = kTitleHeight;
  for (int y = 0; y < kTitleHeight; ++y) {
    for (int x = 0; x < kTitleWidth; ++x) {
      const auto value = static_cast<uint8_t>(x * 7 + y * 13);
      frame.indices.push_back(value);
      frame.rgb.insert(frame.rgb.end(), {value, static_cast<uint8_t>(x), static_cast<uint8_t>(y)});
    }
  }
  return frame;
}

TEST(ToScreenImage, TheTitleFillsTheScreenWithDoubleWidePixels) {
  const Frame title = TitleFrame();
  const Frame screen = ToScreenImage(title);
  ASSERT_EQ(screen.width, kScreenWidthPx);
  ASSERT_EQ(screen.height, kScreenHeightPx);
  ASSERT_EQ(screen.indices.size(), static_cast<size_t>(kScreenWidthPx) * kScreenHeightPx);
  ASSERT_EQ(screen.rgb.size(), screen.indices.size() * 3);
  for (int y : {0, 1, 2, 3, 240, 477, 479}) {
    for (int x : {0, 1, 2, 3, 318, 639}) {
      const size_t at = static_cast<size_t>(y) * kScreenWidthPx + x;
      const size_t from = static_cast<size_t>(TitleRowForScreenRow(y)) * kTitleWidth + x / 2;
      EXPECT_EQ(screen.indices[at], title.indices[from]) << x << "," << y;
      for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(screen.rgb[3 * at + c], title.rgb[3 * from + c]) << x << "," << y;
      }
    }
  }
}

TEST(ToScreenImage, ScreenFramesPassAndMalformedFramesGiveNothing) {
  Frame full;
  full.width = kScreenWidthPx;
  full.height = kScreenHeightPx;
  full.indices.assign(static_cast<size_t>(kScreenWidthPx) * kScreenHeightPx, 5);
  full.rgb.assign(full.indices.size() * 3, 9);
  const Frame same = ToScreenImage(full);
  EXPECT_EQ(same.indices, full.indices);
  EXPECT_EQ(same.rgb, full.rgb);

  Frame shortTitle = TitleFrame();
  shortTitle.rgb.pop_back();
  EXPECT_TRUE(ToScreenImage(shortTitle).rgb.empty());
  EXPECT_TRUE(ToScreenImage(Frame{}).rgb.empty());
}

}  // namespace
}  // namespace hullcat::platform
