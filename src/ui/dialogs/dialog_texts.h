// The texts of the dialogs common to their console and windowed forms: the title
// of a message box and the answer words of a question box.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace hullcat {

constexpr size_t kMaxDialogTitleLength = 63;
constexpr size_t kMaxQuestionLabelsLength = 63;
constexpr int kMaxQuestionWords = 10;
constexpr size_t kMaxQuestionWordLength = 15;

// The title of a message box: cut to 63 characters, "Error" when empty.
std::string MessageTitle(std::string_view title);

// The answers of a question box: the space-separated words of `labels` (cut to 63
// characters), at most 10, each cut to 15 characters. None for a blank `labels`.
std::vector<std::string> SplitQuestionWords(std::string_view labels);

}  // namespace hullcat
