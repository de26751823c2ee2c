// The ground floor's state back to the start of the program: no directories, no
// command-line flags, the built-in option word.
#pragma once

namespace hullcat {

void ResetUtilState();

}  // namespace hullcat
