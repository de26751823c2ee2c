/*
 * Scales a value to a bar's length and paints the bar and the rest of its track as two rectangles
 * that do not overlap.
 */
#include "graphics/bar_chart.h"

#include <algorithm>

#include "graphics/drawing.h"
#include "graphics/frames.h"

namespace hullcat {

int BarLength(int64_t value, int64_t largest, int trackLength) {
  if (value <= 0 || largest <= 0 || trackLength <= 0) return 0;
  if (value >= largest) return trackLength;
  // value < largest <= 2^63 / trackLength in every use (32-bit figures, a screen's
  // width); the quotient is below trackLength.
  const int64_t length = value * trackLength / largest;
  // In a track of 200, 500 of 1000 gives 100; 1 of 1000 gives 0, raised to 1.
  return static_cast<int>(std::max<int64_t>(length, 1));
}

void DrawBar(int x1, int y1, int x2, int y2, int length, BarColors colors) {
  DrawSunkenFrame(x1, y1, x2, y2);
  const int left = x1 + 1, right = x2 - 1, top = y1 + 1, bottom = y2 - 1;
  if (right < left || bottom < top) return;
  // Length 0 puts barRight at left - 1, so only track is drawn; a full length puts it at right, so
  // only bar.
  const int barRight = left + std::clamp(length, 0, right - left + 1) - 1;
  if (barRight >= left) FillRect(left, top, barRight, bottom, colors.bar);
  if (barRight < right) FillRect(barRight + 1, top, right, bottom, colors.track);
}

}  // namespace hullcat
