// The bars of the screens' charts: how long a value's bar is beside the largest
// value of its set, and a horizontal bar drawn in its track. The track is a sunken
// frame whose inside is cleared each time, so that a shorter bar drawn where a
// longer one stood leaves nothing of it; the caller draws the bar's labels (its
// name and its number) beside it.
#pragma once

#include <cstdint>

namespace hullcat {

// The bar of `value` in a track of `trackLength` pixels, the largest value of the
// set filling it: 0 for a value of 0 or below (or a largest value of 0 or below),
// the whole track for the largest value (or above it), else in proportion, rounded
// down but at least 1 pixel, so that any value above 0 shows.
int BarLength(int64_t value, int64_t largest, int trackLength);

struct BarColors {
  uint8_t bar;    // the bar itself
  uint8_t track;  // the inside of the track beyond it
};

// A sunken frame around (x1, y1)-(x2, y2), inside it the first `length` columns in
// the bar colour and the rest in the track colour. The track holds x2 - x1 - 1
// columns (BarLength's `trackLength`). Leaves pen.drawColor 0.
void DrawBar(int x1, int y1, int x2, int y2, int length, BarColors colors);

// The inside length of the track DrawBar draws from x1 to x2.
constexpr int BarTrackLength(int x1, int x2) {
  return x2 - x1 - 1;
}

}  // namespace hullcat
