/*
 * Splits a text trace into entries, one per line, so tests can compare whole drawings. A missing
 * file reads as empty bytes and so gives no entries.
 */
#include "support/traced_text.h"

#include <sstream>

#include "support/scratch_dir.h"

namespace hullcat::test {

std::vector<TracedText> ParseTextTrace(const std::string& bytes) {
  std::vector<TracedText> out;
  std::istringstream lines(bytes);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    TracedText t;
    fields >> t.x >> t.y >> t.font >> t.color;
    // Takes just one space, so blanks that begin the text itself are kept.
    fields.get();  // the space before the text
    std::getline(fields, t.text);
    out.push_back(t);
  }
  return out;
}

void PrintTo(const TracedText& traced, std::ostream* out) {
  *out << traced.x << ' ' << traced.y << ' ' << traced.font << ' ' << traced.color << " \""
       << traced.text << '"';
}

std::vector<TracedText> ReadTextTrace(const std::string& path) {
  return ParseTextTrace(ReadFileBytes(path));
}

}  // namespace hullcat::test
