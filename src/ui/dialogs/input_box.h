// The input box: a titled window with a prompt and an input line, OK by Enter,
// Cancel by ESC. In graphics mode the window is centred on x 320 between y 190 and
// 290; else the console form: the prompt and "> " on standard output, then
// ConsoleReadLine (see console_dialogs.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/dialogs/input_line.h"
#include "ui/frame_window.h"

namespace hullcat {

// Lets the user edit `text` (at most `maxLength` characters, up to 255), which the
// box shows selected at first: typing replaces it, Del clears it, the cursor keys
// keep it. True and the new text on OK; false and `text` unchanged on cancel (and
// without memory for the box). `flags` are InputLine state bits (ilDigitsOnly).
// `width` is the width of the input line; the window is 30 pixels wider.
bool InputBox(std::string& text, int maxLength, std::string_view title, std::string_view prompt,
              int width, uint16_t flags);

struct InputWindow {
  FrameWindow* window = nullptr;
  InputLine* line = nullptr;
};

// The window of an input box with its prompt, key table and input line (current,
// holding `text`), not yet opened; both nullptr without memory.
InputWindow MakeInputWindow(std::string_view text, int maxLength, std::string_view title,
                            std::string_view prompt, int width, uint16_t flags);

}  // namespace hullcat
