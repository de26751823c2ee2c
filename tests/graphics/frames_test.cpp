#include "graphics/frames.h"

#include <gtest/gtest.h>

#include <vector>

#include "graphics/draw_state.h"
#include "graphics/drawing.h"
#include "support/small_screen.h"

namespace hullcat {
namespace {

using test::SmallScreen;

// A 64 x 64 tile whose pixels are all `value`, except column 0, which is 1.
std::vector<uint8_t> Tile(uint8_t value) {
  std::vector<uint8_t> tile = {64, 0, 64, 0};
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x)
      tile.push_back(x == 0 ? 1 : value);
  }
  return tile;
}

TEST(Frames, TileRectWithoutATileFills) {
  SmallScreen screen(8, 2);
  TileRect(1, 0, 6, 1, 0x21);
  EXPECT_EQ(screen.Row(0, 0xFF), "02121210");  // checker A (even columns of row 0) in 1
  EXPECT_EQ(screen.Row(1, 0xFF), "01212120");
}

TEST(Frames, TileRectLaysBricksShiftedEveryOtherRow) {
  SmallScreen screen(200, 130);
  std::vector<uint8_t> tile = Tile(7);
  drawing.panelTile = tile.data();
  TileRect(20, 0, 219, 129, 0);
  // Tile columns 0 (value 1) mark the tile starts: x1 + 64k on the first row of
  // tiles, x1 - 16 + 64k on the second (the one at 4 is cut off by the rectangle).
  auto starts = [&](int y) {
    std::vector<int> xs;
    for (int x = 0; x < 200; ++x) {
      if (screen.at(x, y) == 1) xs.push_back(x);
    }
    return xs;
  };
  EXPECT_EQ(starts(10), (std::vector<int>{20, 84, 148}));
  EXPECT_EQ(starts(70), (std::vector<int>{68, 132, 196}));
  EXPECT_EQ(screen.at(19, 70), 0);
  EXPECT_EQ(screen.at(20, 70), 7);  // the shifted tile, clipped at x1
  EXPECT_EQ(screen.at(10, 129), 0);
}

TEST(Frames, RaisedAndSunkenFramesLightAndShade) {
  SmallScreen screen(4, 4);
  screen.Fill(5);
  DrawRaisedFrame(0, 0, 3, 3);
  EXPECT_EQ(screen.Row(0, 0xFF), "FFFF");
  EXPECT_EQ(screen.Row(1, 0xFF), "F550");
  EXPECT_EQ(screen.Row(3, 0xFF), "F000");
  EXPECT_EQ(pen.drawColor, 0);
  DrawSunkenFrame(0, 0, 3, 3);
  EXPECT_EQ(screen.Row(0, 0xFF), "000F");
  EXPECT_EQ(screen.Row(3, 0xFF), "FFFF");
  EXPECT_EQ(pen.drawColor, 0);
}

TEST(Frames, WindowFrameShiftsTheFrameTileAndRestoresThePanelTile) {
  struct Case {
    uint8_t frameColor;
    uint8_t tilePixel;  // a frame tile pixel of 100 after the shift
  };
  for (const Case& c : std::vector<Case>{{81, 213}, {100, 155}}) {
    SmallScreen screen(100, 60);
    std::vector<uint8_t> frame = Tile(100);
    std::vector<uint8_t> panel = Tile(50);
    drawing.frameTile = frame.data();
    drawing.panelTile = panel.data();
    DrawWindowFrame(0, 0, 99, 59, "", c.frameColor, kClientTiledLight);
    EXPECT_EQ(screen.at(10, 5), c.tilePixel) << int(c.frameColor);  // title bar
    EXPECT_EQ(screen.at(10, 40), 50 + 8) << int(c.frameColor);      // client: panel tile + 8
    EXPECT_EQ(drawing.panelTile, panel.data());
    EXPECT_EQ(pen.pictureColorBase, 0);
    EXPECT_EQ(pen.textAlignH, 1);
  }
}

TEST(Frames, WindowClientFills) {
  struct Case {
    int clientFill;
    uint8_t pixel;
  };
  for (const Case& c : std::vector<Case>{
           {kClientUntouched, 9}, {kClientTiledDark, 1}, {kClientTiledLight, 2}, {6, 6}}) {
    SmallScreen screen(100, 60, SurfaceDriver::Colors::kSixteen);
    screen.Fill(9);
    DrawWindowFrame(0, 0, 99, 59, "", 81, c.clientFill);
    EXPECT_EQ(screen.at(50, 40), c.pixel) << c.clientFill;
    EXPECT_EQ(screen.at(50, 10), 1) << "title bar falls back to colour 81's checker";
  }
}

}  // namespace
}  // namespace hullcat
