// The drawing position: origin and clip rectangle, and the test whether a rectangle
// is visible at all.
#pragma once

#include <cstdint>

namespace hullcat {

struct Viewport {
  int16_t originX, originY, clipLeft, clipTop, clipRight, clipBottom;
};

void SetOrigin(int16_t x, int16_t y);
// Absolute clip rectangle.
void SetClip(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
// Clip := (0, 0, 639, engine height - 1); the origin stays.
void ResetClip();
// Narrows the clip to its intersection with an origin-relative rectangle; the result
// may be empty (left > right), which makes every later operation draw nothing.
void IntersectClip(int x1, int y1, int x2, int y2);
void SaveViewport(Viewport& v);
void RestoreViewport(const Viewport& v);
// Whether the normalised, origin-shifted rectangle overlaps the clip rectangle.
bool RectVisible(int x1, int y1, int x2, int y2);

}  // namespace hullcat
