/*
 * Runs the dialogs as plain console text, with blocking key reads in place of an event loop. The
 * message box just prints, the question box reads keys until one selects an answer, and line input
 * edits a private copy while echoing each change. Key codes carry a character in the low byte;
 * special keys such as Left have zero there.
 */
#include "ui/dialogs/console_dialogs.h"

#include <algorithm>
#include <vector>

#include "platform/host/console.h"
#include "util/strings.h"

namespace hullcat {

namespace {

constexpr uint16_t kKeyBackspace = 8;
constexpr uint16_t kKeyEnter = 13;
constexpr uint16_t kKeyEsc = 27;
constexpr uint16_t kKeyCtrlY = 25;
constexpr uint16_t kKeyLeft = 0x4B00;
constexpr uint16_t kCharMask = 0x00FF;

constexpr char kCarriageReturn = '\r';
constexpr char kLineFeed = '\n';

// The text as the console shows it: a CR that does not already start a CR LF pair
// gets the line end after it.
std::string ConsoleText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    out += text[i];
    // The end-of-text test comes first so that `i + 1` is not read past the end. "a\rb" becomes
    // "a\r\nb", while "a\r\n" stays as it is.
    if (text[i] == kCarriageReturn && (i + 1 == text.size() || text[i + 1] != kLineFeed)) {
      out += kLineFeed;
    }
  }
  return out;
}

char UpperChar(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

void EraseLastCharacter() {
  // Steps back, overwrites the character with a space and steps back again.
  platform::ConsoleWrite("\b \b");
}

// The 1-based answer Enter gives: `defaultAnswer` when it names one of the words,
// else the first.
size_t EnterAnswer(const std::vector<std::string>& words, int16_t defaultAnswer) {
  // With three words a default of 2 stays 2, while 0 or 4 falls back to 1. The caller must have
  // ruled out an empty list.
  const bool given = defaultAnswer >= 1 && static_cast<size_t>(defaultAnswer) <= words.size();
  return given ? static_cast<size_t>(defaultAnswer) : 1;
}

}  // namespace

void ConsoleMessageBox(std::string_view text, std::string_view title) {
  platform::ConsoleWriteLine(MessageTitle(title) + ": " + ConsoleText(text));
}

int16_t ConsoleQuestionBox(std::string_view text, std::string_view title, std::string_view labels,
                           int16_t defaultAnswer) {
  std::vector<std::string> words = SplitQuestionWords(labels);
  // Must come before the code below, which reads the first letter of words and the last word
  // without checking.
  if (words.empty()) return 0;
  const size_t enterAnswer = EnterAnswer(words, defaultAnswer);
  std::string prompt = CutString(title, kMaxDialogTitleLength) + ": " + ConsoleText(text) + " (";
  for (size_t j = 0; j < words.size(); ++j) {
    if (j > 0) prompt += '/';
    prompt += words[j][0];
  }
  prompt += ") ";
  platform::ConsoleWrite(prompt);
  for (;;) {
    uint16_t key = ReadKeyUpper();
    char c = static_cast<char>(key & kCharMask);
    if (c == kKeyEnter) {
      platform::ConsoleWriteLine(std::string(1, UpperChar(words[enterAnswer - 1][0])));
      return static_cast<int16_t>(enterAnswer);
    }
    // ESC is turned into the last word's letter and then searched like a typed one: for "Yes No"
    // it becomes 'N' and gives 2. The search returns the first word with that letter, so the
    // answers need different initials.
    if (c == kKeyEsc) c = UpperChar(words.back()[0]);
    // Keys without a character in the low byte are ignored.
    if (c == 0) continue;
    for (size_t j = 0; j < words.size(); ++j) {
      char letter = UpperChar(words[j][0]);
      if (c == letter) {
        platform::ConsoleWriteLine(std::string(1, letter));
        return static_cast<int16_t>(j + 1);
      }
    }
  }
}

uint16_t ReadKeyUpper() {
  uint16_t key = platform::ConsoleReadKey();
  char c = static_cast<char>(key & kCharMask);
  // Replaces the low byte and keeps the high byte of the key code.
  if (c >= 'a' && c <= 'z') key = static_cast<uint16_t>((key & ~kCharMask) | (c - 'a' + 'A'));
  return key;
}

bool ConsoleReadLine(std::string& text, size_t maxLength, uint16_t flags) {
  // Editing a copy lets ESC return with the caller's text untouched.
  std::string edited = text;
  platform::ConsoleWrite(edited);
  for (;;) {
    uint16_t key = platform::ConsoleReadKey();
    if (key == kKeyBackspace || key == kKeyLeft) {
      if (!edited.empty()) {
        edited.pop_back();
        EraseLastCharacter();
      }
    } else if (key == kKeyCtrlY) {
      while (!edited.empty()) {
        edited.pop_back();
        EraseLastCharacter();
      }
    } else if (key == kKeyEnter) {
      platform::ConsoleWriteLine("");
      text = edited;
      return true;
    } else if (key == kKeyEsc) {
      platform::ConsoleWriteLine("");
      return false;
    } else if (key <= kCharMask) {
      char c = static_cast<char>(key);
      bool digit = c >= '0' && c <= '9';
      bool printable = (key >= 32 && key <= 126) || key >= 128;
      bool accepted = digit || (printable && (flags & kInputDigitsOnly) == 0);
      // A starting text already at or over the limit can be shortened but not extended. Rejected
      // characters are not echoed, which keeps the screen in step with `edited` for the erasing
      // above.
      if (accepted && edited.size() < std::min(maxLength, kMaxStringLength)) {
        edited += c;
        platform::ConsoleWrite(std::string(1, c));
      }
    }
  }
}

}  // namespace hullcat
