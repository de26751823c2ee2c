// Readable data tables: one row per line, cells separated by "|". Blank lines and
// lines whose first non-blank character is "#" are skipped; cells lose their
// leading and trailing blanks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hullcat::tools {

struct TableRow {
  int line = 0;  // 1-based line number in the source, for messages
  std::vector<std::string> cells;
};

// Splits a table's text into rows. Gives false and an error text naming the line
// when a row does not have exactly `columns` cells.
bool ParseTable(const std::string& text, size_t columns, std::vector<TableRow>& rows,
                std::string& error);

// A whole-cell decimal integer (optional "-") within [minimum, maximum].
bool ParseCellNumber(const std::string& cell, int64_t minimum, int64_t maximum, int64_t& value);

// Splits a cell at runs of blanks.
std::vector<std::string> SplitWords(const std::string& cell);

}  // namespace hullcat::tools
