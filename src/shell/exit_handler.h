// The exit procedure that runs on every way out of the program: it puts back the
// keyboard vector, stops the timer and, after a run-time error, writes the report
// and makes the exit code 255.
#pragma once

#include "platform/input/keyboard_vector.h"

namespace hullcat {

// The keyboard vector found at start, put back on the way out, is
// shell.savedKeyboardVector (browse_state.h).

// Saves the keyboard vector and chains ExitHandler in front of the exit procedures.
void InstallExitHandler();

void ExitHandler();

constexpr int kRuntimeErrorExitCode = 255;

}  // namespace hullcat
