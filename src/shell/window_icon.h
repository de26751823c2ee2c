// The icon of the program's window: the picture of the installed icon, from the
// resource file.
#pragma once

namespace hullcat {

// Hands the icon of the resource files (kResourceWindowIcon) to the display; a
// missing or damaged one leaves the window with the desktop's own icon.
void SetWindowIconFromResources();

}  // namespace hullcat
