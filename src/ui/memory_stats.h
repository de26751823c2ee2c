// The memory statistics line: with both the left and the right mouse button held,
// Ctrl shows the resource cache's counters, Shift the heap and stack figures, Alt
// the number of windows, in a hint at the pointer until the buttons are let go or
// a key is pressed.
#pragma once

#include <string>

#include "ui/event.h"

namespace hullcat {

enum MemoryStatsKind : int { kStatsCache = 0, kStatsHeap = 1, kStatsWindows = 2 };

constexpr size_t kMaxStatsLineLength = 127;

// The line itself, as shown.
std::string MemoryStatsLine(int which);
// Shows the line at the mouse event's point and waits (see above).
void ShowMemoryStats(const Event& mouse, int which);

}  // namespace hullcat
