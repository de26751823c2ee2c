#include "graphics/viewport.h"

#include <algorithm>
#include <utility>

#include "graphics/draw_state.h"

namespace hullcat {

namespace {

constexpr int16_t kScreenRight = 639;
constexpr int16_t kDefaultBottom = 479;

int16_t Clamp16(int v) {
  return static_cast<int16_t>(std::clamp(v, -32768, 32767));
}

}  // namespace

void SetOrigin(int16_t x, int16_t y) {
  originX = x;
  originY = y;
}

void SetClip(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  clipLeft = x1;
  clipTop = y1;
  clipRight = x2;
  clipBottom = y2;
}

void ResetClip() {
  int16_t bottom =
      activeDriver != nullptr ? static_cast<int16_t>(activeDriver->height - 1) : kDefaultBottom;
  SetClip(0, 0, kScreenRight, bottom);
}

void IntersectClip(int x1, int y1, int x2, int y2) {
  clipLeft = std::max(Clamp16(x1 + originX), clipLeft);
  clipTop = std::max(Clamp16(y1 + originY), clipTop);
  clipRight = std::min(Clamp16(x2 + originX), clipRight);
  clipBottom = std::min(Clamp16(y2 + originY), clipBottom);
}

void SaveViewport(Viewport& v) {
  v = {originX, originY, clipLeft, clipTop, clipRight, clipBottom};
}

void RestoreViewport(const Viewport& v) {
  originX = v.originX;
  originY = v.originY;
  clipLeft = v.clipLeft;
  clipTop = v.clipTop;
  clipRight = v.clipRight;
  clipBottom = v.clipBottom;
}

bool RectVisible(int x1, int y1, int x2, int y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  x1 += originX;
  x2 += originX;
  y1 += originY;
  y2 += originY;
  // An empty clip rectangle overlaps nothing.
  return clipLeft <= clipRight && clipTop <= clipBottom && x2 >= clipLeft && x1 <= clipRight &&
         y2 >= clipTop && y1 <= clipBottom;
}

}  // namespace hullcat
