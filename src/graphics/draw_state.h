// The drawing state shared by every screen: the active engine, colours, write mode,
// patterns, line width, origin, clip rectangle, the text settings and the background
// tiles. Callers set what they need before drawing.
#pragma once

#include <cstdint>

#include "graphics/graphics_driver.h"

namespace hullcat {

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
constexpr uint8_t kCheckerA[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
constexpr uint8_t kCheckerB[8] = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};

}  // namespace hullcat
