/*
 * Gives beams, torpedo systems, engines and hulls their short names from two text files.
 * LoadShortNames runs both through ReadNames, which tracks the current section and passes each
 * key=value line to ApplyEntry, which finds the items by number or by full name. One
 * ShortNameMarks accompanies both files and records what is already named; items left over get
 * their full name. Component short names are kept here, those of hulls beside the hull records.
 * The specs must be loaded first, because name keys and the fallback read them.
 */
#include "shiplist/short_names.h"

#include <algorithm>
#include <cstdint>

#include "io/data_files.h"
#include "io/io_state.h"
#include "io/line_reader.h"
#include "shiplist/shiplist_state.h"
#include "util/strings.h"

namespace hullcat {

namespace {

// Equals the length at which ComponentName cuts full names, so a key can match any of them.
constexpr size_t kMaxKeyLength = 31;
constexpr char kCommentStart = ';';
constexpr char kHeaderStart = '[';
// Index keys only matter up to the largest item count; anything above is out of
// range however large it is, so the value stops growing here.
constexpr int32_t kIndexKeyCeiling = 1000000;

std::string beamShortNames[kBeamCount + 1];
std::string torpedoShortNames[kTorpedoCount + 1];
std::string engineShortNames[kEngineCount + 1];

struct Section {
  const char* header;
  int kind;
};
constexpr Section kSections[] = {
    {"[BEAMS.SHORT]", kComponentBeam},
    {"[TORPS.SHORT]", kComponentTorpedo},
    {"[ENGINES.SHORT]", kComponentEngine},
    {"[HULLS.SHORT]", kComponentHull},
};

// The kind of a header line (already upper case), 0 for a section we do not read.
int SectionKind(const std::string& header) {
  for (const Section& s : kSections) {
    if (header == s.header) return s.kind;
  }
  return 0;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// An index key: an optional sign, then decimal digits or "$" and hexadecimal digits,
// and nothing else.
bool ParseIndexKey(std::string_view key, int32_t& value) {
  size_t i = 0;
  bool negative = false;
  // A negative key such as "-5" parses well but is out of range for ApplyEntry, which then tries
  // it as a name.
  if (i < key.size() && (key[i] == '+' || key[i] == '-')) negative = key[i++] == '-';
  int base = 10;
  if (i < key.size() && key[i] == '$') {
    base = 16;
    ++i;
  }
  // A lone sign or "$" has no digits and is not a number.
  if (i == key.size()) return false;
  int32_t magnitude = 0;
  for (; i < key.size(); ++i) {
    int digit = HexDigit(key[i]);
    if (digit < 0 || digit >= base) return false;
    // The last step starts below 1000000, so the result is at most 999999 * 16 + 15 = 15999999 and
    // cannot overflow.
    if (magnitude < kIndexKeyCeiling) magnitude = magnitude * base + digit;
  }
  value = negative ? -magnitude : magnitude;
  return true;
}

std::string* ComponentShortNames(int kind) {
  switch (kind) {
    case kComponentBeam:
      return beamShortNames;
    case kComponentTorpedo:
      return torpedoShortNames;
    case kComponentEngine:
      return engineShortNames;
    default:
      return nullptr;
  }
}

// A key that is a number in range names that one item; any other key, even a number too large, is
// looked up as a full name.
void ApplyEntry(int kind, std::string_view key, std::string_view value, ShortNameMarks& marks) {
  const int count = ShortNameItemCount(kind);
  int32_t index = 0;
  if (ParseIndexKey(key, index) && index >= 1 && index <= count) {
    // Only an earlier number entry blocks this one. A short name given through a full name is
    // replaced, so numbers win over names in either order.
    if (marks.numberMarks.Contains(kind, index)) return;
    SetShortName(kind, index, value);
    marks.numberMarks.Add(kind, index);
    marks.assignedMarks.Add(kind, index);
    return;
  }
  auto& names = marks.upperNames[static_cast<size_t>(kind)];
  // The sorted name list is built at the first name key of a kind and reused across both files
  // while the item count stays the same.
  if (names.size() != static_cast<size_t>(count)) {
    names.clear();
    for (int n = 1; n <= count; ++n)
      names.emplace_back(UpperCaseText(ComponentName(kind, n)), n);
    std::sort(names.begin(), names.end());
  }
  // Every item of that name that has no short name from a file yet, in number order.
  const std::string wanted = UpperCaseText(key);
  // Items count from 1, so the pair with 0 sorts before every item of that name and the search
  // lands on the first of them.
  auto at = std::lower_bound(names.begin(), names.end(), std::pair<std::string, int>(wanted, 0));
  for (; at != names.end() && at->first == wanted; ++at) {
    const int n = at->second;
    if (marks.assignedMarks.Contains(kind, n)) continue;
    SetShortName(kind, n, value);
    marks.assignedMarks.Add(kind, n);
  }
}

}  // namespace

void ItemMarks::Clear() {
  for (auto& kind : marks_)
    kind.reset();
}

bool ItemMarks::Contains(int kind, int index) const {
  // Index 0 to 220 covers the largest hull list; anything else counts as unmarked.
  if (kind < kComponentBeam || kind > kComponentHull || index < 0 || index > kMaxHulls) {
    return false;
  }
  return marks_[kind].test(static_cast<size_t>(index));
}

void ItemMarks::Add(int kind, int index) {
  if (kind < kComponentBeam || kind > kComponentHull || index < 0 || index > kMaxHulls) return;
  marks_[kind].set(static_cast<size_t>(index));
}

int ShortNameItemCount(int kind) {
  switch (kind) {
    case kComponentBeam:
      return kBeamCount;
    case kComponentTorpedo:
      return kTorpedoCount;
    case kComponentEngine:
      return kEngineCount;
    case kComponentHull:
      // Without the short-name block there is nowhere to store hull names, so the count is 0 and
      // hull entries have no effect.
      return HullShortNamesPresent() ? ships.hullCount : 0;
    default:
      return 0;
  }
}

int ShortNameWidth(int kind) {
  switch (kind) {
    case kComponentBeam:
      return kBeamShortNameLength;
    case kComponentTorpedo:
      return kTorpedoShortNameLength;
    case kComponentEngine:
      return kEngineShortNameLength;
    case kComponentHull:
      return kHullShortNameLength;
    default:
      return 0;
  }
}

void SetShortName(int kind, int index, std::string_view text) {
  if (index < 1 || index > ShortNameItemCount(kind)) return;
  if (kind == kComponentHull) {
    SetHullShortName(index, std::string(text));
    return;
  }
  // The range check above also guards this line: an unknown kind has 0 items, so
  // ComponentShortNames never gives null here.
  ComponentShortNames(kind)[index] = CutString(text, static_cast<size_t>(ShortNameWidth(kind)));
}

std::string ShortName(int kind, int index) {
  if (index < 1 || index > ShortNameItemCount(kind)) return std::string();
  if (kind == kComponentHull) return HullShortName(index);
  return ComponentShortNames(kind)[index];
}

void ReadNamesFile(std::string_view fileName, ShortNameMarks& marks) {
  OpenDataFile(fileName, 0);
  if (io.dataStream == nullptr) return;
  ReadNames(*io.dataStream, marks);
  FinishDataFile();
}

void ReadNames(Stream& stream, ShortNameMarks& marks) {
  LineReader reader;
  LineReader::Start(stream, reader);
  // Lines before the first known header, or under an unknown one, are skipped.
  int section = 0;
  std::string line;
  while (io.ioStatus == 0) {
    ReadTextLine(stream, line, reader);
    TrimSpaces(line);
    if (line.empty() || line[0] == kCommentStart) continue;
    if (line[0] == kHeaderStart) {
      section = SectionKind(UpperCaseText(line));
      continue;
    }
    if (section == 0) continue;
    size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string_view text(line);
    // Both views point into `line`, so they hold only until the next line is read. The first "="
    // splits the line, and later ones belong to the value.
    const std::string_view key = TrimmedView(text.substr(0, std::min(equals, kMaxKeyLength)));
    const std::string_view value = TrimmedView(text.substr(equals + 1));
    ApplyEntry(section, key, value, marks);
  }
}

void ClearComponentShortNames() {
  for (std::string& name : beamShortNames)
    name.clear();
  for (std::string& name : torpedoShortNames)
    name.clear();
  for (std::string& name : engineShortNames)
    name.clear();
}

void LoadShortNames() {
  ShortNameMarks marks;
  // Read first so that its entries take precedence over names.vn between keys of the same sort; a
  // number key in names.vn still replaces a name given by full name here.
  ReadNamesFile("names.usr", marks);
  ReadNamesFile("names.vn", marks);
  for (const Section& s : kSections) {
    const int count = ShortNameItemCount(s.kind);
    for (int n = 1; n <= count; ++n) {
      if (!marks.assignedMarks.Contains(s.kind, n))
        SetShortName(s.kind, n, ComponentName(s.kind, n));
    }
  }
}

}  // namespace hullcat
