// A figure drawn as a horizontal bar against the largest figure of its set: the bar
// from the left of a track whose full width stands for the largest. The screens that
// weigh figures against each other (the hull comparison, the charts of a list) draw
// their bars with these, beside the figure's number.
#pragma once

#include <cstdint>

namespace hullcat {

// The bar's length in pixels for `value` on a track of `widthPx` that stands for
// `largest`, rounded to the nearest pixel: 0 for a value of 0 or below, for a
// largest of 0 or below and for a track of no width; at least 1 for any value above
// 0; the whole track for a value of `largest` or more.
int BarLengthPx(int32_t value, int32_t largest, int widthPx);

// The track of `widthPx` x `heightPx` at (x, y) filled with `trackColor`, then the bar
// of BarLengthPx over it from the left in `barColor` (FillRect rules). The track is
// drawn whole, so that a shorter bar drawn over a longer one leaves nothing of it.
void DrawValueBar(int x, int y, int widthPx, int heightPx, int32_t value, int32_t largest,
                  uint8_t barColor, uint8_t trackColor);

}  // namespace hullcat
