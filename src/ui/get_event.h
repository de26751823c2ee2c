// The event loop's one call: waits for the next event, offers it to the top window
// (pass 0, then pass 1) and hands back the first event the caller must see —
// commands nobody took, and keys (gfKeys) and ticks (gfTicks) when asked. Before
// waiting it switches the pointer on and ends a pending lazy window close. Ctrl-G
// repaints the whole screen (with Shift the display mode is set again first).
#pragma once

#include <cstdint>

#include "ui/event.h"

namespace hullcat {

void GetEvent(uint16_t flags, Event& event);

}  // namespace hullcat
