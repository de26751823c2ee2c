// The hooks through which the lower layers reach the layers above them, installed
// once at the start of the program: the timer (and later the mouse and the windows)
// in the graphics start and end, the configuration's dialogs. A layer that gains a
// hook installs its step here with one line.
#pragma once

namespace hullcat {

void InstallProgramHooks();

}  // namespace hullcat
