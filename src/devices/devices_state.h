// The devices back to the start of the program: no mouse object (and the mouse
// globals at their start values), the timer service enabled and unhooked.
#pragma once

namespace hullcat {

void ResetDevicesState();

}  // namespace hullcat
