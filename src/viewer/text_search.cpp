/*
 * Stores one match column per line in the document and then answers from those columns.
 * MarkMatches has to run first, since NextMatchLine reads only the stored columns and
 * MarkMatchesAfter builds on both. ColumnShowingMatch is plain arithmetic and touches no document.
 */
#include "viewer/text_search.h"

#include <string>

#include "util/strings.h"

namespace hullcat {

int MarkMatches(TextDocument& document, std::string_view key, int topLine) {
  const std::string upperKey = UpperCaseText(CutString(key, kMaxSearchKeyLength));
  int found = 0;
  for (int n = 1; n <= document.lineCount(); ++n) {
    int column = 0;
    const std::string_view line = document.Line(n);
    if (!upperKey.empty() && !line.empty()) {
      const size_t at = UpperCaseText(line).find(upperKey);
      if (at != std::string::npos) column = static_cast<int>(at) + 1;
    }
    document.SetMatchColumn(n, column);
    if (column != 0 && (found == 0 || (found < topLine && n >= topLine))) found = n;
  }
  return found;
}

int MarkMatchesAfter(TextDocument& document, std::string_view key, int foundLine) {
  const int first = MarkMatches(document, key, 1);
  if (first == 0) return 0;
  const int next = NextMatchLine(document, foundLine);
  return next != 0 ? next : first;
}

int NextMatchLine(const TextDocument& document, int topLine) {
  for (int n = topLine + 1; n <= document.lineCount(); ++n) {
    if (document.MatchColumn(n) != 0) return n;
  }
  return 0;
}

int ColumnShowingMatch(int leftColumn, int matchColumn) {
  int column = leftColumn;
  if (column >= matchColumn) column = matchColumn - 1;
  // From leftColumn 0, a match at column 100 gives 20, which puts its first letter in the last of
  // the 80 columns.
  if (column + kViewColumns < matchColumn) column = matchColumn - kViewColumns;
  return column;
}

}  // namespace hullcat
