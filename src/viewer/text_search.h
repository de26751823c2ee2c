// Searching a viewer's text: every line gets the column of the key in it (letters
// compared without regard to case), and the line to show is the first match at or
// after the top line, else the first match of the whole text (the search wraps).
// Searching again for the text just found goes on after the line it found (and
// wraps), so that repeated searches step through every match.
#pragma once

#include <cstddef>
#include <string_view>

#include "viewer/text_document.h"

namespace hullcat {

constexpr size_t kMaxSearchKeyLength = 80;
constexpr int kViewColumns = 80;

// Sets the match column of every line (0 where the key is not found) and gives the
// line to show, or 0 when no line holds the key (or the key is empty).
int MarkMatches(TextDocument& document, std::string_view key, int topLine);

// MarkMatches for a repeated search: the line to show is the first match after
// `foundLine`, else the first match of the whole text; 0 when no line holds the key.
int MarkMatchesAfter(TextDocument& document, std::string_view key, int foundLine);

// The first line after `topLine` with a match, or 0.
int NextMatchLine(const TextDocument& document, int topLine);

// The left column that keeps the start of a match at `matchColumn` (1-based) on the
// screen, moving the view sideways from `leftColumn` only as far as needed.
int ColumnShowingMatch(int leftColumn, int matchColumn);

}  // namespace hullcat
