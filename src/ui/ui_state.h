// The event handling and the window stack back to their state at program start:
// an empty queue, no prefix argument, no mouse history, the pointer off, no window
// on the stack (the windows are forgotten, not deleted), no pending choices (they
// are given back).
#pragma once

namespace hullcat {

void ResetUiState();

}  // namespace hullcat
