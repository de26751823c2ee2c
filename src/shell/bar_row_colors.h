// The colours of the screens' rows that carry a bar (the hull comparison's table and
// the chart of a list): the rows on the panel's colour and the row under the cursor on
// black, each bar in a track of the other of the two, and the colour of what stands
// out (the best value of a row, the bar under the cursor): yellow, or white in black
// and white, where yellow turns into a grey next to the values' own colour.
#pragma once

#include <cstdint>

#include "graphics/draw_state.h"
#include "graphics/drawing.h"
#include "shipview/detail_panel.h"
#include "ui/widgets/list_box.h"
#include "util/program_settings.h"

namespace hullcat {

constexpr uint8_t kBarRowBack = kPanelColor;
constexpr uint8_t kCurrentBarRowBack = 0;
constexpr uint8_t kBarTrackColor = kCurrentBarRowBack;
constexpr uint8_t kCurrentBarTrackColor = kBarRowBack;

constexpr uint8_t kStandOutColor = 9;
constexpr uint8_t kMonoStandOutColor = 15;

inline uint8_t StandOutColor() {
  return settings.optMono ? kMonoStandOutColor : kStandOutColor;
}

// Fills one row of such a list (from `left` to `right`, 16 pixels from `y`) and sets
// the text to stand on it: its background the row's, the glyphs' soft edges in the
// row's own colour as on the detail panel (white on black keeps the lists' grey
// edges).
inline void StartBarRow(int left, int right, int y, bool isCurrent) {
  const uint8_t back = isCurrent ? kCurrentBarRowBack : kBarRowBack;
  FillRect(left, y, right, y + kListRowHeight - 1, back);
  pen.textBackColor = back;
  pen.textAccentColor = isCurrent ? kDefaultAccentColor : kBarRowBack;
}

}  // namespace hullcat
