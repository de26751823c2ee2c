// The drawing state shared by every screen: the pen (colours, write mode, patterns,
// line width, origin, clip rectangle, the text settings), and the active engine and
// the background tiles it draws on. Callers set what they need before drawing.
#pragma once

#include <cstdint>

#include "graphics/graphics_driver.h"

namespace hullcat {

// The start values of the pen.
constexpr uint8_t kDefaultDrawColor = 15;
constexpr uint8_t kDefaultLinePattern = 0xFF;
constexpr uint8_t kDefaultLineWidth = 1;
constexpr int16_t kDefaultAccentColor = 2;
constexpr int16_t kNoTextBackground = -1;
constexpr int16_t kDefaultClipRight = 639;
constexpr int16_t kDefaultClipBottom = 479;

constexpr uint8_t kSolidPattern[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

// The pen: every setting the drawing and text operations read. A fresh pen holds
// the start values; `pen = {}` puts them all back, and PenGuard (pen_guard.h) keeps
// the pen of the code around a nested drawing.
struct Pen {
  uint8_t drawColor = kDefaultDrawColor;
  uint8_t writeMode = kWriteReplace;
  uint8_t linePattern = kDefaultLinePattern;
  uint8_t lineWidth = kDefaultLineWidth;
  uint8_t fillPattern[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};  // solid
  int16_t originX = 0, originY = 0;  // added to every coordinate of the clipped operations
  // Absolute, inclusive.
  int16_t clipLeft = 0, clipTop = 0, clipRight = kDefaultClipRight, clipBottom = kDefaultClipBottom;
  uint8_t pictureColorBase = 0;  // palette offset for images in 256-colour mode

  // Text settings.
  uint8_t textAlignH = 0;   // 0 left, 1 centre, 2 right
  uint8_t textAlignV = 0;   // 0 top, 1 middle, 2 bottom
  uint8_t currentFont = 0;  // font slot
  int16_t textAccentColor = kDefaultAccentColor;
  int16_t textBackColor = kNoTextBackground;  // negative: no background box
  bool clipText = false;                      // clip text to the clip rectangle

  bool operator==(const Pen&) const = default;
};
static_assert(sizeof Pen::fillPattern == sizeof kSolidPattern);

extern Pen pen;

// An image in memory: 16-bit width, 16-bit height (little-endian), then width x height
// palette indices row by row. The background tiles and the small built-in images use
// this layout; a TileImage pointer points at the start of such a block.
using TileImage = uint8_t;
uint16_t TileWidth(const TileImage* image);
uint16_t TileHeight(const TileImage* image);
inline const uint8_t* TilePixels(const TileImage* image) {
  return image + 4;
}

// What the drawing goes to: the engine, the background tiles, and what the fitted
// text operations leave. `drawing = {}` forgets the engine and the tiles without
// freeing them (their owners do that).
struct DrawingState {
  GraphicsDriver* activeDriver = nullptr;
  // Background tiles of the 256-colour mode; nullptr when there are none.
  TileImage* panelTile = nullptr;
  TileImage* frameTile = nullptr;
  int16_t fittedTextWidth = 0;  // left by the fitted and field text operations
};

extern DrawingState drawing;

// The whole drawing state back to the start of the program: no engine, no tiles,
// and a fresh pen for a 640 x 480 screen.
void ResetDrawState();

constexpr uint8_t kCheckerA[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
constexpr uint8_t kCheckerB[8] = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};

}  // namespace hullcat
