// The drawing state shared by every screen: the active engine, colours, write mode,
// patterns, line width, origin, clip rectangle, the text settings and the background
// tiles. Callers set what they need before drawing.
#pragma once

#include <cstdint>

#include "graphics/graphics_driver.h"

namespace hullcat {

// The start values of the drawing state; SetActiveDriver and ResetDrawState put
// them back.
constexpr uint8_t kDefaultDrawColor = 15;
constexpr uint8_t kDefaultLinePattern = 0xFF;
constexpr uint8_t kDefaultLineWidth = 1;
constexpr int16_t kDefaultAccentColor = 2;
constexpr int16_t kNoTextBackground = -1;
constexpr int16_t kDefaultClipRight = 639;
constexpr int16_t kDefaultClipBottom = 479;

extern GraphicsDriver* activeDriver;

extern uint8_t drawColor;         // default 15
extern uint8_t writeMode;         // default 0 (replace)
extern uint8_t linePattern;       // default FFh
extern uint8_t lineWidth;         // default 1
extern uint8_t fillPattern[8];    // default solid
extern int16_t originX, originY;  // added to every coordinate of the clipped operations
extern int16_t clipLeft, clipTop, clipRight, clipBottom;  // absolute, inclusive
extern uint8_t pictureColorBase;  // palette offset for images in 256-colour mode

// Text settings.
extern uint8_t textAlignH;       // 0 left, 1 centre, 2 right
extern uint8_t textAlignV;       // 0 top, 1 middle, 2 bottom
extern uint8_t currentFont;      // font slot
extern int16_t textAccentColor;  // default 2
extern int16_t textBackColor;    // -1: no background box
extern bool clipText;            // clip text to the clip rectangle
extern int16_t fittedTextWidth;  // left by the fitted and field text operations

// An image in memory: 16-bit width, 16-bit height (little-endian), then width x height
// palette indices row by row. The background tiles and the small built-in images use
// this layout; a TileImage pointer points at the start of such a block.
using TileImage = uint8_t;
uint16_t TileWidth(const TileImage* image);
uint16_t TileHeight(const TileImage* image);
inline const uint8_t* TilePixels(const TileImage* image) {
  return image + 4;
}

// Background tiles of the 256-colour mode; nullptr when there are none.
extern TileImage* panelTile;
extern TileImage* frameTile;

constexpr uint8_t kSolidPattern[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

// The settings an engine starts with: colour, write mode, patterns, line width, no
// origin, the clip rectangle (0, 0, right, bottom), text alignment, font slot 0 and
// no picture colour offset.
void ResetDrawSettings(int16_t clipRightEdge, int16_t clipBottomEdge);
// The whole drawing state back to the start of the program: no engine, the settings
// above for a 640 x 480 screen, the text extras and no background tiles (they are
// not freed; their owner does that).
void ResetDrawState();
constexpr uint8_t kCheckerA[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
constexpr uint8_t kCheckerB[8] = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};

}  // namespace hullcat
