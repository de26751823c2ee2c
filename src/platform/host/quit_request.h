// The user's wish to end the program from outside it: the window's close button,
// the end of the headless input script, or a termination signal (SIGTERM, or
// SIGINT from Ctrl-C at the terminal). The back ends and the signal handlers raise
// it; the program's key reads turn it into ESC from then on.
#pragma once

namespace hullcat::platform {

bool QuitRequested();
void RequestQuit();
void ClearQuitRequest();

// Makes SIGTERM and SIGINT ask the program to end. A second one, while the first is
// still being followed, ends the process at once.
void InstallQuitSignals();

}  // namespace hullcat::platform
