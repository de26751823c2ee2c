/*
 * Keeps the origin and clip rectangle that drawing shares through pen. The clip is absolute, but
 * IntersectClip and RectVisible take rectangles relative to the origin, so the origin must be set
 * before either is called. A caller can save the viewport, narrow it and then restore all six
 * values.
 */
#include "graphics/viewport.h"

#include <algorithm>
#include <utility>

#include "graphics/draw_state.h"

namespace hullcat {

namespace {

constexpr int16_t kScreenRight = 639;
constexpr int16_t kDefaultBottom = 479;

// Saturates instead of wrapping: a plain cast would turn 40000 into -25536 and throw the edge to
// the opposite side.
int16_t Clamp16(int v) {
  return static_cast<int16_t>(std::clamp(v, -32768, 32767));
}

}  // namespace

void SetOrigin(int16_t x, int16_t y) {
  pen.originX = x;
  pen.originY = y;
}

void SetClip(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  pen.clipLeft = x1;
  pen.clipTop = y1;
  pen.clipRight = x2;
  pen.clipBottom = y2;
}

void ResetClip() {
  // Clip edges are inclusive, so a height of 200 gives bottom 199.
  int16_t bottom = drawing.activeDriver != nullptr
                       ? static_cast<int16_t>(drawing.activeDriver->height - 1)
                       : kDefaultBottom;
  SetClip(0, 0, kScreenRight, bottom);
}

// Can only shrink the clip. Corners are not swapped here, so reversed ones can leave it empty.
void IntersectClip(int x1, int y1, int x2, int y2) {
  pen.clipLeft = std::max(Clamp16(x1 + pen.originX), pen.clipLeft);
  pen.clipTop = std::max(Clamp16(y1 + pen.originY), pen.clipTop);
  pen.clipRight = std::min(Clamp16(x2 + pen.originX), pen.clipRight);
  pen.clipBottom = std::min(Clamp16(y2 + pen.originY), pen.clipBottom);
}

void SaveViewport(Viewport& v) {
  v = {pen.originX, pen.originY, pen.clipLeft, pen.clipTop, pen.clipRight, pen.clipBottom};
}

void RestoreViewport(const Viewport& v) {
  pen.originX = v.originX;
  pen.originY = v.originY;
  pen.clipLeft = v.clipLeft;
  pen.clipTop = v.clipTop;
  pen.clipRight = v.clipRight;
  pen.clipBottom = v.clipBottom;
}

bool RectVisible(int x1, int y1, int x2, int y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  // With origin 600 and clip right 639, x1 = 39 still touches the clip and 40 does not.
  x1 += pen.originX;
  x2 += pen.originX;
  y1 += pen.originY;
  y2 += pen.originY;
  // An empty clip rectangle overlaps nothing.
  return pen.clipLeft <= pen.clipRight && pen.clipTop <= pen.clipBottom && x2 >= pen.clipLeft &&
         x1 <= pen.clipRight && y2 >= pen.clipTop && y1 <= pen.clipBottom;
}

}  // namespace hullcat
