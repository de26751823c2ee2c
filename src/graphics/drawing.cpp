/*
 * Turns origin-relative shapes into absolute, clipped spans and rectangles and passes them to the
 * active engine. The shape functions add the pen's origin, cut the result to the clip rectangle
 * and the surface, and return without drawing when nothing is left or no engine is set. Settings
 * not passed as arguments are read from the shared pen at the time of the call, so making an
 * engine current, which resets the pen, has to come before setting the pen up. Copying whole rows
 * bypasses both origin and clip.
 */
#include "graphics/drawing.h"

#include "graphics/draw_state.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

namespace hullcat {

namespace {

// Both ends are inclusive. A shape that misses the clip ends up reversed: columns 700 to 800
// against a right edge of 639 give 700..639, which counts as empty.
struct Span {
  int low, high;
  bool empty() const { return low > high; }
};

// The clip rectangle, cut to the engine's surface.
int ClipLeft() {
  return std::max<int>(pen.clipLeft, 0);
}
int ClipTop() {
  return std::max<int>(pen.clipTop, 0);
}
// Reads the active engine, so callers must test it for null before any clipping.
int ClipRight() {
  return std::min<int>(pen.clipRight, drawing.activeDriver->width - 1);
}
int ClipBottom() {
  return std::min<int>(pen.clipBottom, drawing.activeDriver->height - 1);
}

Span ClipX(int a, int b) {
  // The ends may come in either order; unsorted, a reversed pair would look empty and vanish.
  if (a > b) std::swap(a, b);
  return {std::max(a + pen.originX, ClipLeft()), std::min(b + pen.originX, ClipRight())};
}

Span ClipY(int a, int b) {
  if (a > b) std::swap(a, b);
  return {std::max(a + pen.originY, ClipTop()), std::min(b + pen.originY, ClipBottom())};
}

bool AnyBit(const uint8_t pattern[8]) {
  for (int i = 0; i < 8; ++i) {
    if (pattern[i] != 0) return true;
  }
  return false;
}

}  // namespace

void SetActiveDriver(GraphicsDriver* engine) {
  drawing.activeDriver = engine;
  // The pen is replaced before the clip edges are set, since a fresh pen carries the default 640 x
  // 480 clip. With a null engine those defaults stay.
  pen = {};
  if (engine != nullptr) {
    pen.clipRight = static_cast<int16_t>(engine->width - 1);
    pen.clipBottom = static_cast<int16_t>(engine->height - 1);
  }
}

void PutPixel(int x, int y, uint8_t color) {
  if (drawing.activeDriver == nullptr) return;
  x += pen.originX;
  y += pen.originY;
  if (x < ClipLeft() || x > ClipRight() || y < ClipTop() || y > ClipBottom()) return;
  drawing.activeDriver->PutPixel(x, y, color, kWriteReplace);
}

void HLine(int x1, int y, int x2) {
  if (drawing.activeDriver == nullptr || pen.lineWidth == 0) return;
  const Span xs = ClipX(x1, x2);
  if (xs.empty()) return;
  // The rows are centred on y, with the extra row of an even width above it: at y = 10, width 3
  // covers 9 to 11 and width 2 covers 9 to 10. Each row is clipped by itself, so a thick line can
  // be partly visible.
  const int first = y + pen.originY - pen.lineWidth / 2;
  for (int row = first; row < first + pen.lineWidth; ++row) {
    if (row < ClipTop() || row > ClipBottom()) continue;
    drawing.activeDriver->HLine(xs.low, row, xs.high, pen.linePattern, pen.drawColor,
                                pen.writeMode);
  }
}

void VLine(int x, int y1, int y2) {
  if (drawing.activeDriver == nullptr || pen.lineWidth == 0) return;
  const Span ys = ClipY(y1, y2);
  if (ys.empty()) return;
  const int first = x + pen.originX - pen.lineWidth / 2;
  for (int column = first; column < first + pen.lineWidth; ++column) {
    if (column < ClipLeft() || column > ClipRight()) continue;
    drawing.activeDriver->VLine(column, ys.low, ys.high, pen.linePattern, pen.drawColor,
                                pen.writeMode);
  }
}

void DrawRect(int x1, int y1, int x2, int y2) {
  HLine(x1, y1, x2);
  HLine(x1, y2, x2);
  VLine(x1, y1, y2);
  VLine(x2, y1, y2);
}

void FillRect(int x1, int y1, int x2, int y2, uint8_t color) {
  if (drawing.activeDriver == nullptr) return;
  const Span xs = ClipX(x1, x2);
  const Span ys = ClipY(y1, y2);
  if (xs.empty() || ys.empty()) return;
  if (color < 16) {
    drawing.activeDriver->FillRect(xs.low, ys.low, xs.high, ys.high, kSolidPattern, color,
                                   pen.writeMode);
    return;
  }
  // The two checker patterns are complements, so the two passes together cover every pixel once.
  // Colour 0x51 puts colour 1 on the bits of checker A and colour 5 on those of checker B.
  drawing.activeDriver->FillRect(xs.low, ys.low, xs.high, ys.high, kCheckerA, color & 0x0F,
                                 pen.writeMode);
  drawing.activeDriver->FillRect(xs.low, ys.low, xs.high, ys.high, kCheckerB, color >> 4,
                                 pen.writeMode);
}

void SetFillPattern(const uint8_t pattern[8]) {
  std::memcpy(pen.fillPattern, pattern, sizeof pen.fillPattern);
}

void FillRectPattern(int x1, int y1, int x2, int y2, uint8_t backColor) {
  if (drawing.activeDriver == nullptr) return;
  const Span xs = ClipX(x1, x2);
  const Span ys = ClipY(y1, y2);
  if (xs.empty() || ys.empty()) return;
  drawing.activeDriver->FillRect(xs.low, ys.low, xs.high, ys.high, pen.fillPattern, pen.drawColor,
                                 pen.writeMode);
  if (backColor == pen.drawColor) return;
  // The second pass paints just the bits the first one left out. A solid pattern inverts to all
  // zeros, and the pass is skipped.
  uint8_t inverted[8];
  for (int i = 0; i < 8; ++i)
    inverted[i] = static_cast<uint8_t>(~pen.fillPattern[i]);
  if (AnyBit(inverted)) {
    drawing.activeDriver->FillRect(xs.low, ys.low, xs.high, ys.high, inverted, backColor,
                                   pen.writeMode);
  }
}

void PutImage(int x, int y, const TileImage* image, uint8_t zeroColor, int transparentColor) {
  if (drawing.activeDriver == nullptr || image == nullptr) return;
  const int width = TileWidth(image);
  const int height = TileHeight(image);
  if (width == 0 || height == 0) return;
  // 64-bit sums keep a position near the int limits from overflowing when the origin and the image
  // size are added.
  const int64_t left = static_cast<int64_t>(x) + pen.originX;
  const int64_t top = static_cast<int64_t>(y) + pen.originY;
  const int64_t visibleLeft = std::max<int64_t>(left, ClipLeft());
  const int64_t visibleTop = std::max<int64_t>(top, ClipTop());
  const int64_t visibleRight = std::min<int64_t>(left + width - 1, ClipRight());
  const int64_t visibleBottom = std::min<int64_t>(top + height - 1, ClipBottom());
  if (visibleLeft > visibleRight || visibleTop > visibleBottom) return;
  // Skips the source rows and columns cut off at the top and left. A 20-pixel-wide image at (-5,
  // -2) with the clip starting at 0 begins 2 * 20 + 5 = 45 bytes into its pixels. The full image
  // width is passed along as the row stride, because the visible part may be narrower.
  const uint8_t* source = TilePixels(image) + (visibleTop - top) * width + (visibleLeft - left);
  drawing.activeDriver->PutImage(static_cast<int>(visibleLeft), static_cast<int>(visibleTop),
                                 static_cast<int>(visibleRight), static_cast<int>(visibleBottom),
                                 width, source, transparentColor, zeroColor, pen.writeMode);
}

// Takes surface row numbers as they are, so rows outside the clip rectangle can be copied too.
void CopyScreenRows(int fromRow, int toRow, int count) {
  if (drawing.activeDriver == nullptr) return;
  drawing.activeDriver->CopyRows(fromRow, toRow, count);
}

}  // namespace hullcat
