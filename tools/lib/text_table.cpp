/*
 * Cuts readable tables into trimmed cells and turns single cells into numbers or words. ParseTable
 * keeps the source line number with each row, so that a later check of a cell can still name its
 * line. The functions share no state and report faults by their result.
 */
#include "lib/text_table.h"

#include <sstream>

namespace hullcat::tools {

namespace {

constexpr char kCellSeparator = '|';
constexpr char kCommentStart = '#';
// More digits than this cannot be a value any table holds.
constexpr size_t kMaxDigits = 12;

std::string TrimBlanks(const std::string& s) {
  size_t begin = s.find_first_not_of(" \t\r");
  if (begin == std::string::npos) return std::string();
  size_t end = s.find_last_not_of(" \t\r");
  return s.substr(begin, end - begin + 1);
}

}  // namespace

bool ParseTable(const std::string& text, size_t columns, std::vector<TableRow>& rows,
                std::string& error) {
  rows.clear();
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    std::string trimmed = TrimBlanks(line);
    if (trimmed.empty() || trimmed[0] == kCommentStart) continue;
    TableRow row;
    row.line = number;
    size_t start = 0;
    while (true) {
      size_t bar = trimmed.find(kCellSeparator, start);
      // Without a further bar the count is npos - start, which substr limits to the rest of the
      // line. A bar at the end adds an empty cell: "a|b|" has three.
      row.cells.push_back(TrimBlanks(trimmed.substr(start, bar - start)));
      if (bar == std::string::npos) break;
      start = bar + 1;
    }
    if (row.cells.size() != columns) {
      error = "line " + std::to_string(number) + ": " + std::to_string(row.cells.size()) +
              " cells, expected " + std::to_string(columns);
      return false;
    }
    rows.push_back(std::move(row));
  }
  return true;
}

bool ParseCellNumber(const std::string& cell, int64_t minimum, int64_t maximum, int64_t& value) {
  size_t i = 0;
  bool negative = false;
  if (i < cell.size() && cell[i] == '-') {
    negative = true;
    ++i;
  }
  // Refuses an empty cell and a lone "-". At most 12 digits, leading zeros included, keep the sum
  // below from overflowing.
  if (i == cell.size() || cell.size() - i > kMaxDigits) return false;
  int64_t magnitude = 0;
  for (; i < cell.size(); ++i) {
    if (cell[i] < '0' || cell[i] > '9') return false;
    magnitude = magnitude * 10 + (cell[i] - '0');
  }
  // Set even when the range check then fails, so only the result tells whether the value counts.
  value = negative ? -magnitude : magnitude;
  return value >= minimum && value <= maximum;
}

std::vector<std::string> SplitWords(const std::string& cell) {
  std::vector<std::string> words;
  std::istringstream in(cell);
  std::string word;
  while (in >> word)
    words.push_back(word);
  return words;
}

}  // namespace hullcat::tools
