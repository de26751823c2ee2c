// The user's wish to end the program from outside it: the window's close button, or
// the end of the headless input script. The back ends raise it; the program's input
// handling reads it.
#pragma once

namespace hullcat::platform {

bool QuitRequested();
void RequestQuit();
void ClearQuitRequest();

}  // namespace hullcat::platform
