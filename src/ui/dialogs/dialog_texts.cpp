/*
 * Prepares dialog texts under fixed length limits, so that both forms of a dialog see the same
 * title and answers.
 */
#include "ui/dialogs/dialog_texts.h"

#include "util/strings.h"

namespace hullcat {

namespace {

const char* const kDefaultMessageTitle = "Error";

}  // namespace

std::string MessageTitle(std::string_view title) {
  std::string shown = CutString(title, kMaxDialogTitleLength);
  if (shown.empty()) shown = kDefaultMessageTitle;
  return shown;
}

std::vector<std::string> SplitQuestionWords(std::string_view labels) {
  std::vector<std::string> words;
  std::string rest = CutString(labels, kMaxQuestionLabelsLength);
  while (static_cast<int>(words.size()) < kMaxQuestionWords) {
    // Trimming on each pass drops the separators left by the previous word, so runs of spaces
    // yield no empty words.
    TrimSpaces(rest);
    if (rest.empty()) break;
    size_t end = rest.find(' ');
    if (end == std::string::npos) end = rest.size();
    words.push_back(CutString(rest.substr(0, end), kMaxQuestionWordLength));
    // Removes the whole word, including what the 15-character cut left out.
    rest.erase(0, end);
  }
  return words;
}

}  // namespace hullcat
