/*
 * Builds panels and titled windows from lines, fills and repeated tiles. The functions pass their
 * settings through the shared pen and leave some of them changed, so the order of steps matters: a
 * window borrows the panel tile slot and the palette offset for its bands, releases both, then
 * paints the client area and finally the title. Without a tile, areas fall back to a colour fill.
 */
#include "graphics/frames.h"

#include "graphics/draw_state.h"
#include "graphics/drawing.h"
#include "graphics/text.h"
#include "graphics/viewport.h"

namespace hullcat {

namespace {

constexpr int kTileStep = 64;
constexpr int kBrickShift = -16;
constexpr int kBandHeight = 3;
constexpr int kTitleBarHeight = 22;
constexpr uint8_t kLight = 15;
constexpr uint8_t kDark = 0;
constexpr uint8_t kPanelFallback = 1;
// Palette offsets of the frame tile: frame colour 81 uses 113, others colour - 45.
constexpr uint8_t kSpecialFrameColor = 81;
constexpr uint8_t kSpecialFrameBase = 113;
constexpr int kFrameBaseOffset = 45;
constexpr uint8_t kDarkClientBase = 1;
constexpr uint8_t kDarkClientFallback = 1;
constexpr uint8_t kLightClientBase = 8;
constexpr uint8_t kLightClientFallback = 2;
constexpr int kTitleMargin = 8;

}  // namespace

void TileRect(int x1, int y1, int x2, int y2, uint8_t color) {
  if (drawing.panelTile == nullptr) {
    FillRect(x1, y1, x2, y2, color);
    return;
  }
  Viewport saved;
  SaveViewport(saved);
  // The narrowed clip trims tiles that stick out of the area, including those of every second row,
  // which start 16 pixels left of x1.
  IntersectClip(x1, y1, x2, y2);
  int offset = 0;
  for (int y = y1; y <= y2; y += kTileStep) {
    for (int x = x1 + offset; x <= x2; x += kTileStep)
      PutImage(x, y, drawing.panelTile, 0, 0);
    offset = offset == 0 ? kBrickShift : 0;
  }
  RestoreViewport(saved);
}

void DrawRaisedFrame(int x1, int y1, int x2, int y2) {
  pen.drawColor = kLight;
  HLine(x1, y1, x2);
  VLine(x1, y1, y2);
  // The dark lines start one pixel in, so the top right and bottom left corners stay light.
  pen.drawColor = kDark;
  HLine(x1 + 1, y2, x2);
  VLine(x2, y1 + 1, y2);
}

void DrawSunkenFrame(int x1, int y1, int x2, int y2) {
  pen.drawColor = kLight;
  HLine(x1, y2, x2);
  VLine(x2, y1, y2);
  pen.drawColor = kDark;
  HLine(x1, y1, x2 - 1);
  VLine(x1, y1, y2 - 1);
}

void DrawSunkenBox(int x1, int y1, int x2, int y2, uint8_t fill) {
  DrawSunkenFrame(x1, y1, x2, y2);
  FillRect(x1 + 1, y1 + 1, x2 - 1, y2 - 1, fill);
}

void DrawPanel(int x1, int y1, int x2, int y2) {
  DrawRaisedFrame(x1, y1, x2, y2);
  TileRect(x1 + 1, y1 + 1, x2 - 1, y2 - 1, kPanelFallback);
  pen.drawColor = kLight;
  pen.textAccentColor = kDefaultAccentColor;
}

void DrawWindowFrame(int x1, int y1, int x2, int y2, std::string_view title, uint8_t frameColor,
                     int clientFill) {
  TileImage* const savedTile = drawing.panelTile;
  // TileRect reads only the panel slot, so the frame tile is placed there until the bands are
  // done. The client fill below needs the real panel tile back.
  drawing.panelTile = drawing.frameTile;
  pen.pictureColorBase = frameColor == kSpecialFrameColor
                             ? kSpecialFrameBase
                             : static_cast<uint8_t>(frameColor - kFrameBaseOffset);

  DrawRaisedFrame(x1, y1, x2, y2);
  x1 += 1;
  y1 += 1;
  x2 -= 1;
  const int b = kBandHeight;
  TileRect(x1, y2 - b + 1, x2, y2 - 1, frameColor);
  TileRect(x1, y1 + kTitleBarHeight, x1 + 1, y2 - b, frameColor);
  TileRect(x2 - 1, y1 + kTitleBarHeight, x2, y2 - b, frameColor);
  TileRect(x1, y1, x2, y1 + kTitleBarHeight - 1, frameColor);

  pen.pictureColorBase = 0;
  drawing.panelTile = savedTile;
  DrawSunkenFrame(x1 + 2, y1 + kTitleBarHeight, x2 - 2, y2 - b);

  // The client area lies one pixel inside the sunken edge. For a window from (0, 0) to (199, 99),
  // the edge runs from (3, 23) to (196, 96) and the client from (4, 24) to (195, 95).
  y2 -= 1;
  const int cx1 = x1 + 3, cy1 = y1 + kTitleBarHeight + 1, cx2 = x2 - 3, cy2 = y2 - b;
  if (clientFill == kClientTiledDark) {
    pen.pictureColorBase = kDarkClientBase;
    TileRect(cx1, cy1, cx2, cy2, kDarkClientFallback);
  } else if (clientFill == kClientTiledLight) {
    pen.pictureColorBase = kLightClientBase;
    TileRect(cx1, cy1, cx2, cy2, kLightClientFallback);
  } else if (clientFill != kClientUntouched) {
    // Unlike FillRect, this route hands colours of 16 and above to the engine whole instead of
    // splitting them into a checkerboard. The solid pattern stays in the pen afterwards.
    SetFillPattern(kSolidPattern);
    pen.drawColor = static_cast<uint8_t>(clientFill);
    FillRectPattern(cx1, cy1, cx2, cy2, 0);
  }
  pen.pictureColorBase = 0;

  pen.drawColor = kLight;
  pen.textAlignH = 1;
  pen.textAlignV = 0;
  pen.textAccentColor = kDefaultAccentColor;
  DrawTextFitted((x1 + x2) / 2, y1 + 1, x2 - x1 - kTitleMargin, title);
}

}  // namespace hullcat
