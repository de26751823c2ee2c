// The display engine: one object per video mode that sets the mode and touches the
// pixels of the drawing surface. Engine operations do no clipping and no origin
// arithmetic; coordinates reaching them are absolute surface coordinates.
//
// Write modes: 0 replace, 1 AND, 2 OR, 3 XOR (new pixel = old op colour).
// Pattern bytes apply to pixel x through bit 7 - (x mod 8), the most significant bit
// being the leftmost pixel; an 8 x 8 pattern serves row y with byte y mod 8. For
// vertical lines the pattern byte applies to row y through bit 7 - (y mod 8).
// Patterns are anchored to surface coordinates, not to the shape being drawn.
#pragma once

#include <cstdint>

#include "io/stream.h"

namespace hullcat {

enum WriteMode : uint8_t { kWriteReplace = 0, kWriteAnd = 1, kWriteOr = 2, kWriteXor = 3 };

class GraphicsDriver : public BaseObject {
 public:
  // Destruction restores the BIOS mode recorded when the engine was made.
  ~GraphicsDriver() override = default;

  virtual void PutPixel(int x, int y, uint8_t color, uint8_t mode) = 0;
  // Pixels x1..x2 of row y whose pattern bit is set.
  virtual void HLine(int x1, int y, int x2, uint8_t pattern, uint8_t color, uint8_t mode) = 0;
  // Pixels y1..y2 of column x whose pattern bit is set.
  virtual void VLine(int x, int y1, int y2, uint8_t pattern, uint8_t color, uint8_t mode) = 0;
  // Every pixel of the rectangle whose bit in the 8 x 8 pattern is set.
  virtual void FillRect(int x1, int y1, int x2, int y2, const uint8_t pattern[8], uint8_t color,
                        uint8_t mode) = 0;
  // Copies the rectangle from one-byte source pixels (rows `stride` bytes apart):
  // pixels equal to `transparent` are skipped, pixels of value 0 become `zeroColor`
  // (the order of these two tests, and the colour base added in 256-colour mode,
  // belong to the engine of the mode).
  virtual void PutImage(int x1, int y1, int x2, int y2, int stride, const uint8_t* source,
                        int transparent, uint8_t zeroColor, uint8_t mode) = 0;
  // Sets the engine's own mode again.
  virtual void SetMode() = 0;
  // Puts the adapter's write registers back to their defaults.
  virtual void ResetAdapter() = 0;
  virtual uint8_t GetPixel(int x, int y) = 0;

  // Glyph transfer: for each of `rows` rows, `bytesWide` bytes of one-bit pixels
  // starting at pixel column xByte * 8; every set bit becomes a pixel of `color`
  // (replace), clear bits leave the surface unchanged. Rows are `stride` bytes apart
  // in the buffer.
  virtual void BlitRows(int xByte, int y, int bytesWide, int rows, int stride, uint8_t color,
                        const uint8_t* buffer) = 0;
  // Copies `count` whole surface rows from `fromRow` to `toRow` (ranges must not overlap).
  virtual void CopyRows(int fromRow, int toRow, int count) = 0;

  uint8_t previousMode = 0;
  uint8_t ownMode = 0;
  int16_t width = 0;
  int16_t height = 0;
};

}  // namespace hullcat
