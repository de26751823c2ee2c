// The question box: a message window with a row of answer buttons. In graphics mode
// an answer is chosen by a click on its button, by its first letter (either case),
// Enter or Space (the first answer, or the default answer the caller names) or ESC
// (the last); else the console form (see console_dialogs.h). A named default answer
// is shown: its button has a dark outline.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/dialogs/message_window.h"

namespace hullcat {

// Asks `text` under `title` with the answers named by the space-separated words of
// `labels` (for example "Yes No"; at most 10 words of at most 15 characters). Gives
// the 1-based number of the answer, or 0 at once when `labels` holds no word.
// `defaultAnswer` (1-based) is the answer of Enter and Space, marked on its button;
// 0 (or a number of no word) keeps the first answer for them, unmarked.
int16_t QuestionBox(std::string_view text, std::string_view title, std::string_view labels,
                    int16_t defaultAnswer = 0);

// QuestionBox with the answers "Yes No": true for Yes.
bool AskYesNo(std::string_view text, std::string_view title);
// The same for a question whose yes cannot be undone: No is the default answer, so
// Yes takes Y or a click on its button.
bool AskYesNoDefaultNo(std::string_view text, std::string_view title);

// The window of a question box with its buttons (ids 1 to words.size()), not yet
// opened; nullptr without memory. Width: the text's width in font 0 (at most 440),
// raised to 85 per word + 55 (at most 590), plus 45; the buttons are (width - 55) /
// words wide (at most 85) less 10, centred on x 315, 40 pixels above the bottom.
// The button of `defaultAnswer` (1-based; 0: none) is drawn as the default.
// `message` must outlive the window.
MessageWindow* MakeQuestionWindow(const MessageText& message, std::string_view title,
                                  const std::vector<std::string>& words, int16_t defaultAnswer = 0);

}  // namespace hullcat
