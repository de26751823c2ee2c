/*
 * Asks a question with one button per answer word and returns the 1-based number of the answer.
 * QuestionBox splits the labels, turns to the console form without graphics, and otherwise builds
 * the window, opens it, waits and closes it. Button ids are the answer numbers, so a command from
 * a button is itself the answer. The yes/no helpers reduce the result to whether it was answer 1.
 */
#include "ui/dialogs/question_box.h"

#include <algorithm>

#include "graphics/draw_state.h"
#include "graphics/graphics_mode.h"
#include "graphics/graphics_state.h"
#include "graphics/text.h"
#include "ui/dialogs/console_dialogs.h"
#include "ui/dialogs/dialog_texts.h"
#include "ui/get_event.h"
#include "ui/widgets/button.h"
#include "ui/window_stack.h"
#include "util/strings.h"

namespace hullcat {

namespace {

constexpr int kMaxTextWidth = 440;
constexpr int kWidthPerWord = 85;
constexpr int kButtonMargin = 55;
constexpr int kMaxWidth = 590;  // the screen less 50
constexpr int kMaxButtonWidth = 85;
constexpr int kButtonGap = 10;
constexpr int kButtonCentre = 315;
constexpr int kButtonAboveBottom = 40;
constexpr int kButtonHeight = 25;
constexpr int kWindowExtraWidth = 45;
constexpr int kButtonRoom = 30;
constexpr int16_t kMessageFrameColor = 65;

const char* const kYesNoLabels = "Yes No";
constexpr int16_t kNoAnswer = 2;

int16_t UpperKey(char c) {
  // Going through uint8_t keeps characters above 127 positive, apart from the negative codes that
  // high scan codes become. Only a to z are raised to capitals.
  const auto key = static_cast<int16_t>(static_cast<uint8_t>(c));
  return key >= 'a' && key <= 'z' ? static_cast<int16_t>(key - 'a' + 'A') : key;
}

// A default answer that names no word counts as none.
int16_t DefaultAnswer(int16_t defaultAnswer, int16_t words) {
  return defaultAnswer >= 1 && defaultAnswer <= words ? defaultAnswer : 0;
}

int16_t WaitForAnswer(int16_t words, int16_t defaultAnswer) {
  // Without a default, Enter and Space give the first answer, although no button is marked.
  const int16_t enterAnswer = defaultAnswer != 0 ? defaultAnswer : int16_t{1};
  for (;;) {
    Event event;
    GetEvent(gfKeys, event);
    if (event.kind == evKey) {
      if (event.code == kbEnter || event.code == kbSpace) return enterAnswer;
      // ESC counts as the last word, so with "Yes No" it means No.
      if (event.code == kbEsc) return words;
    } else if (event.kind == evCommand && event.code >= 1 && event.code <= words) {
      return event.code;
    }
  }
}

}  // namespace

MessageWindow* MakeQuestionWindow(const MessageText& message, std::string_view title,
                                  const std::vector<std::string>& words, int16_t defaultAnswer) {
  const int count = static_cast<int>(words.size());
  pen.currentFont = kDefaultFont;
  int width = std::min(TextWidth(message.view()), kMaxTextWidth);
  // Two words and a short text: need is 2 * 85 + 55 = 225, the buttons are spaced 85 apart from x
  // 230 and the window is 270 wide. Ten words reach the limit of 590, which leaves (590 - 55) / 10
  // = 53 per button.
  const int need = std::min(kWidthPerWord * count + kButtonMargin, kMaxWidth);
  width = std::max(width, need);
  // `words` must not be empty, as its count is the divisor here; QuestionBox returns before
  // calling when it is.
  const int buttonWidth = std::min((width - kButtonMargin) / count, kMaxButtonWidth);
  auto* window = new MessageWindow(width + kWindowExtraWidth, kButtonRoom, title, &message,
                                   kMessageFrameColor, kDefaultFont);
  if (window == nullptr) return nullptr;
  const int firstLeft = kButtonCentre - count * buttonWidth / 2;
  const int16_t marked = DefaultAnswer(defaultAnswer, static_cast<int16_t>(count));
  for (int j = 0; j < count; ++j) {
    const std::string& word = words[static_cast<size_t>(j)];
    const uint16_t state = j + 1 == marked ? bfDefault : 0;
    // The gap comes off the button's width, not its spacing, so neighbours stand 10 pixels apart.
    // The first letter in upper case is the button's key.
    Insert(window, new Button(static_cast<int16_t>(j + 1), firstLeft + j * buttonWidth,
                              window->bottom - kButtonAboveBottom, buttonWidth - kButtonGap,
                              kButtonHeight, word, state, UpperKey(word[0])));
  }
  return window;
}

int16_t QuestionBox(std::string_view text, std::string_view title, std::string_view labels,
                    int16_t defaultAnswer) {
  // Splitting comes before the graphics test, so labels without a word give 0 in both modes.
  const std::vector<std::string> words = SplitQuestionWords(labels);
  if (words.empty()) return 0;
  if (!graphics.graphicsActive) return ConsoleQuestionBox(text, title, labels, defaultAnswer);
  const auto count = static_cast<int16_t>(words.size());
  defaultAnswer = DefaultAnswer(defaultAnswer, count);
  // Lives in this frame and so outlasts the window, which is closed before the return.
  const MessageText message(text);
  MessageWindow* window = MakeQuestionWindow(message, title, words, defaultAnswer);
  // Without memory for the box the question counts as answered with ESC.
  if (window == nullptr) return count;
  OpenWindow(window, true);
  const int16_t answer = WaitForAnswer(count, defaultAnswer);
  CloseWindow(cwRepaint);
  return answer;
}

bool AskYesNo(std::string_view text, std::string_view title) {
  return QuestionBox(text, CutString(title, kMaxDialogTitleLength), kYesNoLabels) == 1;
}

bool AskYesNoDefaultNo(std::string_view text, std::string_view title) {
  // With No as the default, Enter, Space and ESC all give 2 and hence false.
  return QuestionBox(text, CutString(title, kMaxDialogTitleLength), kYesNoLabels, kNoAnswer) == 1;
}

}  // namespace hullcat
