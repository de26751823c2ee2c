// The message box: tells the user something and waits until it is confirmed. In
// graphics mode a message window with an OK button (Space, Enter, ESC, or a click on
// OK close it), else the console form (see console_dialogs.h).
#pragma once

#include <string_view>

namespace hullcat {

// Shows `text` (CR or LF break lines; at most 1024 characters, wrapped to the box)
// under `title` (cut to 63 characters; "Error" when empty) and returns when it is
// confirmed. The box is centred on the screen, 165 to 485 pixels wide after the
// text's width; what it covered is repainted from the window stack afterwards.
void MessageBox(std::string_view text, std::string_view title);

// The "Out of memory" message box (title "Error"); the memory guard's report.
void ShowOutOfMemory();

}  // namespace hullcat
