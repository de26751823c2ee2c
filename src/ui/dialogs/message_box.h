// The message box: tells the user something and waits until it is confirmed. In
// graphics mode a message window with an OK button (Space, Enter, ESC, or a click on
// OK close it), else the console form (see console_dialogs.h).
#pragma once

#include <string_view>

#include "ui/dialogs/message_window.h"

namespace hullcat {

// Shows `text` (CR or LF break lines; at most 1024 characters, wrapped to the box)
// under `title` (cut to 63 characters; "Error" when empty) and returns when it is
// confirmed. The box is centred on the screen, 165 to 485 pixels wide after the
// text's width; what it covered is repainted from the window stack afterwards.
void MessageBox(std::string_view text, std::string_view title);

// The "Out of memory" message box (title "Error"); the memory guard's report.
void ShowOutOfMemory();

// The window of a message box: the message window for `message` with the OK button
// (Space) and the key table (Enter, ESC). MessageBox keeps it in its own frame, so
// that a box can tell of a lack of memory; `message` must outlive it.
class MessageBoxWindow : public MessageWindow {
 public:
  MessageBoxWindow(const MessageText& message, std::string_view title);
  // A box still on the window stack (its caller's frame left early) is unlinked
  // from it first, so that the stack never holds a window that is gone.
  ~MessageBoxWindow() override;
};

}  // namespace hullcat
