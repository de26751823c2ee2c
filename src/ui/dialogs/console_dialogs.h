// The message box, the question box and line input in their console form: they
// write to standard output and read keys from the console. MessageBox, QuestionBox
// and InputBox use them while no graphics mode is up (start-up, shutdown).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/dialogs/dialog_texts.h"

namespace hullcat {

// Line input flag: only the digits 0..9 are taken.
constexpr uint16_t kInputDigitsOnly = 0x0100;

// Tells the user something: "title: text" on one line ("Error" for an empty title).
// Line breaks in the text are CR or LF; a CR not followed by LF gets a line end.
void ConsoleMessageBox(std::string_view text, std::string_view title);

// Asks a question whose answers are the words of `labels` (SplitQuestionWords) and
// gives the 1-based number of the answer, or 0 when `labels` holds no word. Shows
// "(Y/N) " after the text and waits for the first letter of an answer; Enter picks
// `defaultAnswer` (1-based; 0 or out of range: the first answer), ESC (and the end
// of the input) the last.
int16_t ConsoleQuestionBox(std::string_view text, std::string_view title, std::string_view labels,
                           int16_t defaultAnswer = 0);

// One key from the console as a key code, the letters a..z made upper case.
uint16_t ReadKeyUpper();

// Edits `text` on the console, starting with its current contents: characters are
// appended while it is shorter than `maxLength` (only digits with kInputDigitsOnly),
// Backspace or Left takes the last one back, Ctrl-Y all of them. Enter keeps the
// new text and gives true; ESC leaves `text` as it was and gives false.
bool ConsoleReadLine(std::string& text, size_t maxLength, uint16_t flags);

}  // namespace hullcat
