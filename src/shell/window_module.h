// The program's window back end, in a module of its own (hullcat-sdl.so) that holds
// the SDL code and so brings in SDL and the window system's libraries. The module is
// loaded the first time a window is asked for, from beside the program or, for an
// installed program, from ../lib/hullcat; a run without a window (headless) never
// loads it, which keeps its start-up as quick as the files it reads allow.
#pragma once

#include <memory>
#include <string>

#include "platform/backend/display_back_end.h"

namespace hullcat {

constexpr char kWindowModuleName[] = "hullcat-sdl.so";

// Where the module of the program at `programPath` is looked for, in order.
std::string WindowModuleBeside(const std::string& programPath);
std::string WindowModuleInstalled(const std::string& programPath);

// The window back end from the module. When the module cannot be loaded, a back end
// without a window: it says "Hullcat: no window: " and why once on standard error,
// the first time a graphics mode is set, and refuses every graphics mode, as the
// window back end does when no window can be opened.
std::unique_ptr<platform::DisplayBackEnd> LoadWindowBackEnd();

}  // namespace hullcat
