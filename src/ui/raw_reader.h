// The raw reader: turns the keyboard, the mouse, the wheel and the timer ticks into
// events, one at a time, after the queued events. A mouse event reports a change of
// position or buttons (or a forced report); a button stays reported while any button
// is held; a second release soon after the first and close to it carries the
// double-click bit and is followed by one ordinary release report; wheel turns
// between two reads make one wheel key. Both buttons held with Ctrl, Shift or Alt
// show the memory statistics.
#pragma once

#include <cstdint>

#include "ui/event.h"

namespace hullcat {

// Waits for the next event; tick events only with gfTicks in `flags`.
void ReadRawEvent(Event& event, uint16_t flags);

}  // namespace hullcat
