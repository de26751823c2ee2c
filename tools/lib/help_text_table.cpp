/*
 * Turns the readable help source into one string per basic function, and a list of strings into
 * the binary table of a resource. ParseHelpTexts goes line by line and remembers the current
 * section, so each text line joins the section opened last; it stops at the first fault.
 * BuildTextTable checks the total size before it writes, so a table that is too big leaves the
 * output as it was.
 */
#include "lib/help_text_table.h"

#include <sstream>

#include "hullfunc/basic_functions.h"
#include "io/resource_cache.h"
#include "util/strings.h"

namespace hullcat::tools {

namespace {

constexpr unsigned char kDegreeSign = 248;
constexpr size_t kTableHeaderSize = 2;
constexpr size_t kEntryRecordSize = 4;

bool AllowedCharacter(unsigned char c) {
  return (c >= 0x20 && c <= 0x7E) || c == kDegreeSign;
}

std::string At(int lineNumber, const std::string& what) {
  return "line " + std::to_string(lineNumber) + ": " + what;
}

// "[<id> <name>]" of a basic function; -1 otherwise.
int SectionId(const std::string& line) {
  if (line.size() < 2 || line.front() != '[' || line.back() != ']') return -1;
  std::istringstream fields(line.substr(1, line.size() - 2));
  int id = -1;
  std::string name, extra;
  // The name is a single word and nothing may follow it: a third field gives -1.
  if (!(fields >> id >> name) || (fields >> extra)) return -1;
  // The id is tested first, so BasicFunctionName is asked only for ids that IsBasicFunction
  // accepts.
  if (!IsBasicFunction(id) || name != BasicFunctionName(id)) return -1;
  return id;
}

}  // namespace

bool ParseHelpTexts(const std::string& source, std::vector<std::string>& texts,
                    std::string& error) {
  // The old contents go at once, so after a failure texts holds whatever was read up to that
  // point.
  texts.assign(kBasicFunctionCount, std::string());
  std::vector<bool> seen(kBasicFunctionCount, false);
  std::istringstream lines(source);
  std::string line;
  int lineNumber = 0, current = -1;
  while (std::getline(lines, line)) {
    ++lineNumber;
    // getline leaves the CR of a CR LF ending in the line, and the character check below would
    // reject it.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // This runs before comments are skipped, so a tab in a "#" line is an error too.
    for (unsigned char c : line) {
      if (!AllowedCharacter(c)) {
        error = At(lineNumber, "character " + std::to_string(c) +
                                   " is not printable ASCII or the degree sign 248");
        return false;
      }
    }
    std::string text = Trimmed(line);
    if (text.empty() || text[0] == '#') continue;
    if (text[0] == '[') {
      current = SectionId(text);
      if (current < 0) {
        error = At(lineNumber, "expected [<id> <name>] of a basic function: " + text);
        return false;
      }
      if (seen[current]) {
        error = At(lineNumber, "a second section for function " + std::to_string(current));
        return false;
      }
      seen[current] = true;
      continue;
    }
    if (current < 0) {
      error = At(lineNumber, "text before the first section");
      return false;
    }
    if (!texts[current].empty()) texts[current] += ' ';
    texts[current] += text;
  }
  // Catches a missing section and a section without text alike.
  for (int id = 0; id < kBasicFunctionCount; ++id) {
    if (texts[id].empty()) {
      error = "no text for function " + std::to_string(id) + " " + BasicFunctionName(id);
      return false;
    }
  }
  return true;
}

bool BuildTextTable(const std::vector<std::string>& texts, Bytes& table, std::string& error) {
  size_t size = kTableHeaderSize + kEntryRecordSize * texts.size();
  for (const std::string& t : texts)
    size += t.size();
  if (size > static_cast<size_t>(kMaxResourceSize)) {
    error = "the text table needs " + std::to_string(size) + " bytes, more than a resource holds";
    return false;
  }
  table.clear();
  PutU16(table, static_cast<uint16_t>(texts.size()));
  // Offsets count from the start of the table: two texts of 5 and 3 characters begin at 2 + 4 * 2
  // = 10 and at 15.
  size_t offset = kTableHeaderSize + kEntryRecordSize * texts.size();
  for (const std::string& t : texts) {
    PutU16(table, static_cast<uint16_t>(offset));
    PutU16(table, static_cast<uint16_t>(t.size()));
    offset += t.size();
  }
  for (const std::string& t : texts)
    table.insert(table.end(), t.begin(), t.end());
  return true;
}

}  // namespace hullcat::tools
