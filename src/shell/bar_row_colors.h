// The colours of the screens' rows that carry a bar (the hull comparison's table and
// the chart of a list): the rows on the panel's colour and the row under the cursor on
// black, each bar in a track of the other of the two, and the colour of what stands
// out (the best value of a row, the bar under the cursor): yellow, or white in black
// and white, where yellow turns into a grey next to the values' own colour.
#pragma once

#include <cstdint>

#include "shipview/detail_panel.h"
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

}  // namespace hullcat
