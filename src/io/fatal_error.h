// The uniform end of the program for conditions it cannot recover from.
#pragma once

#include <string_view>

namespace hullcat {

// Back to text mode, resources released, then "\rFATAL: " + message on standard
// output, and the program ends with exit code 1 (the exit procedures still run).
[[noreturn]] void FatalError(std::string_view message);

// Steps of FatalError that belong to the layers above: each installs its step when
// it starts and removes it (nullptr) when it ends.
using FatalStep = void (*)();
void SetFatalLeaveGraphics(FatalStep step);  // switch to text mode if graphics are active
void SetFatalDropMouse(FatalStep step);      // dispose the mouse object

constexpr int kFatalExitCode = 1;

}  // namespace hullcat
