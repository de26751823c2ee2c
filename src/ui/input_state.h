// The input state of the event handling: the numeric prefix argument, the
// double-click countdown, the last mouse report, the forced mouse report and
// whether the pointer is switched on.
#pragma once

#include <cstdint>

namespace hullcat {

constexpr int16_t kNoPrefixArg = -1;
// Two releases this many ticks apart at most, and less than this many pixels apart
// in both directions, make a double click.
constexpr int16_t kDoubleClickTicks = 5;
constexpr int16_t kDoubleClickDistance = 5;

// The input state itself sits in `ui` (ui_state.h).

// Gives the prefix argument and forgets it.
int16_t TakePrefixArg();
// Double-click countdown 0, no prefix argument. Opening and closing windows call it.
void ResetInputState();
void ForceMouseEvent();
// Switch the pointer on or off without nesting: each does something only on a
// change. Everything drawn is drawn with the pointer off.
void ShowPointer();
void HidePointer();

}  // namespace hullcat
