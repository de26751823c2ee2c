// The host configuration back to the start of the program: the host table's
// defaults, no PHost or combat store, no option given, no dialogs installed.
#pragma once

namespace hullcat {

void ResetConfigState();

}  // namespace hullcat
