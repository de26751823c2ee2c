/*
 * Turns the text tables of a ship list into fixed-width binary records and a names file.
 * BuildShipList runs a build function for each table, which parses the rows, checks their
 * numbering, and checks a row's cells before appending its fields. They share one Builder, which
 * puts the error text into the caller's string, and the first failure ends the build. The hulls
 * must come before the true-hull table, which is checked against their count; the names collected
 * on the way make up the names file at the end.
 */
#include "lib/shiplist_builder.h"

#include <cctype>
#include <iterator>
#include <set>
#include <vector>

#include "lib/text_table.h"

namespace hullcat::tools {

namespace {

constexpr int kPlayers = 11;
constexpr int kTrueHullSlots = 20;
constexpr int kMaxHulls = 220;
constexpr int kEngines = 9;
constexpr int kBeams = 10;
constexpr int kTorpedoes = 10;
constexpr int kWarpFactors = 9;

// Widths are in bytes. Full names and the race texts are padded to theirs in the records; the
// short widths of hulls, beams, torpedoes and engines only limit what goes into the names file.
constexpr size_t kHullNameWidth = 30;
constexpr size_t kComponentNameWidth = 20;
constexpr size_t kHullShortWidth = 13;
constexpr size_t kBeamShortWidth = 3;
constexpr size_t kTorpedoShortWidth = 3;
constexpr size_t kEngineShortWidth = 5;
constexpr size_t kRaceLongWidth = 30;
constexpr size_t kRaceShortWidth = 20;
constexpr size_t kRaceAdjectiveWidth = 12;

// These limits let the build functions cast checked values to int16_t or int32_t without loss.
constexpr int64_t kMaxI16 = 32767;
constexpr int64_t kMaxI32 = 2147483647;
constexpr int64_t kMinTech = 1;
constexpr int64_t kMaxTech = 10;
// A hull's picture resource is its picture number plus 1000, and must stay 16-bit.
constexpr int64_t kMaxPictureNumber = kMaxI16 - 1000;

// Columns of the tables.
constexpr size_t kRaceColumns = 4;      // player | long name | short name | adjective
// A count must equal the columns before the numbers plus the ranges checked after them, because
// Numbers indexes the cells by those ranges: 3 + 14 for hulls, 3 + 5 + 9 for engines, 3 + 8 for
// beams and 3 + 9 for torpedoes.
constexpr size_t kHullColumns = 17;     // hull | name | short | picture | 13 numbers
constexpr size_t kEngineColumns = 17;   // engine | name | short | 5 numbers | 9 fuel uses
constexpr size_t kBeamColumns = 11;     // beam | name | short | 8 numbers
constexpr size_t kTorpedoColumns = 12;  // torpedo | name | short | 9 numbers
constexpr size_t kTrueHullColumns = 2;  // player | hulls in slot order

// Both ends are allowed values. In the arrays below, an entry's position selects the table column
// it checks and also the place of the value in the record, so reordering entries changes the file
// format.
struct NumberColumn {
  int64_t minimum;
  int64_t maximum;
};

// Hull columns from the picture on, in record order (picture, then tritanium at
// offset 34 to money at 58; the picture resource at 32 is left 0).
constexpr NumberColumn kHullNumbers[] = {
    {0, kMaxPictureNumber},  // picture
    {0, kMaxI16},            // tritanium
    {0, kMaxI16},            // duranium
    {0, kMaxI16},            // molybdenum
    {0, kMaxI16},            // fuel
    {0, kMaxI16},            // crew
    {1, kMaxI16},            // engines
    {1, kMaxI16},            // mass
    {kMinTech, kMaxTech},    // tech
    {0, kMaxI16},            // cargo
    {0, kMaxI16},            // fighter bays
    {0, kMaxI16},            // torpedo launchers
    {0, kMaxI16},            // beams
    {0, kMaxI16},            // money
};
constexpr size_t kHullPictureColumn = 3;

constexpr NumberColumn kEngineNumbers[] = {
    {0, kMaxI16},         {0, kMaxI16}, {0, kMaxI16}, {0, kMaxI16},  // money, T, D, M
    {kMinTech, kMaxTech},                                            // tech
};
constexpr NumberColumn kBeamNumbers[] = {
    {0, kMaxI16}, {0, kMaxI16},         {0, kMaxI16}, {0, kMaxI16},  // money, T, D, M
    {0, kMaxI16}, {kMinTech, kMaxTech},                              // mass, tech
    {0, kMaxI16}, {0, kMaxI16},                                      // kill, damage
};
constexpr NumberColumn kTorpedoNumbers[] = {
    {0, kMaxI16}, {0, kMaxI16},                        // torpedo cost, launcher cost
    {0, kMaxI16}, {0, kMaxI16},         {0, kMaxI16},  // T, D, M
    {0, kMaxI16}, {kMinTech, kMaxTech},                // mass, tech
    {0, kMaxI16}, {0, kMaxI16},                        // kill, damage
};
constexpr size_t kFirstNumberColumn = 3;  // after number, name and short name

// Written out explicitly, so the names file has the same line ends on every platform.
const char* const kNamesLineEnd = "\r\n";

// One named item of the names file.
struct NamedItem {
  std::string name;
  std::string shortName;
};

// The checks the build functions have in common. When one gives false, the message is already in
// the error string, so the caller only has to return false itself; on success the string is left
// alone. The string is held by reference and must outlive the Builder.
class Builder {
 public:
  explicit Builder(std::string& error) : error_(error) {}

  // The result is false in all cases, so that a check can report and leave in one statement.
  bool Fail(const std::string& table, int line, const std::string& message) {
    error_ = table + ": line " + std::to_string(line) + ": " + message;
    return false;
  }

  bool Rows(const std::string& table, const std::string& text, size_t columns,
            std::vector<TableRow>& rows) {
    // ParseTable writes to a local string so that the table's name can be put in front of its
    // message.
    std::string error;
    if (!ParseTable(text, columns, rows, error)) {
      error_ = table + ": " + error;
      return false;
    }
    return true;
  }

  // Rows numbered 1, 2, ... in order; exactly `count` of them, or 1 to `count` when
  // `upTo` is set.
  bool Numbered(const std::string& table, const std::vector<TableRow>& rows, int count, bool upTo) {
    for (size_t i = 0; i < rows.size(); ++i) {
      int64_t n = 0;
      // Row 3 must carry the number 3, so a gap, a repeat or a swap is reported at the first row
      // out of step. A row beyond `count` also fails here, since its number is out of range.
      if (!ParseCellNumber(rows[i].cells[0], 1, count, n) || n != static_cast<int64_t>(i) + 1) {
        return Fail(table, rows[i].line, "expected number " + std::to_string(i + 1));
      }
    }
    // The loop has already ruled out too many rows, so what remains to be caught is too few, or
    // none at all when `upTo` is set.
    const bool sized = upTo ? !rows.empty() : rows.size() == static_cast<size_t>(count);
    if (!sized) {
      error_ = table + ": expected " + (upTo ? "1 to " : "") + std::to_string(count) +
               " rows, got " + std::to_string(rows.size());
      return false;
    }
    return true;
  }

  // Printable text of 1 to `width` characters.
  bool Text(const std::string& table, const TableRow& row, const std::string& text, size_t width,
            const char* what) {
    if (text.empty() || text.size() > width) {
      return Fail(table, row.line,
                  std::string(what) + " must have 1 to " + std::to_string(width) + " characters");
    }
    for (char c : text) {
      // Where char is signed, bytes from 80h are negative and fail the first comparison; where it
      // is unsigned they fail the second. Tabs and DEL are refused too.
      if (c < 0x20 || c > 0x7E)
        return Fail(table, row.line, std::string(what) + " is not plain text");
    }
    return true;
  }

  // A full name that a names file can key: not a comment, header or index, no "=",
  // and unique among its kind without regard to case.
  bool KeyName(const std::string& table, const TableRow& row, const std::string& name, size_t width,
               std::set<std::string>& seen) {
    // This must come first: it rules out an empty name, which makes reading name[0] below valid.
    if (!Text(table, row, name, width, "name")) return false;
    const char first = name[0];
    if (first == ';' || first == '[' || first == '+' || first == '-' || first == '$' ||
        std::isdigit(static_cast<unsigned char>(first)) || name.find('=') != std::string::npos) {
      return Fail(table, row.line, "name \"" + name + "\" cannot be a names-file key");
    }
    // The upper-case copy serves only the comparison, so "Nova" and "NOVA" collide while the
    // record keeps the spelling of the table. Each table has a set of its own, so a beam may share
    // a hull's name; they go to different sections of the names file.
    std::string upper = name;
    for (char& c : upper)
      c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (!seen.insert(upper).second) return Fail(table, row.line, "name \"" + name + "\" repeats");
    return true;
  }

  // Reads `count` cells from `firstColumn` on, each against its own range. The row must have that
  // many cells. On success `values` holds exactly `count` numbers in column order, which callers
  // rely on when they index it or write it out.
  bool Numbers(const std::string& table, const TableRow& row, size_t firstColumn,
               const NumberColumn* columns, size_t count, std::vector<int64_t>& values) {
    values.clear();
    for (size_t i = 0; i < count; ++i) {
      int64_t v = 0;
      const std::string& cell = row.cells[firstColumn + i];
      if (!ParseCellNumber(cell, columns[i].minimum, columns[i].maximum, v)) {
        // Columns are counted from 1 in the message: with firstColumn 3, the first number is
        // column 4.
        return Fail(table, row.line,
                    "column " + std::to_string(firstColumn + i + 1) + ": \"" + cell +
                        "\" is not a number from " + std::to_string(columns[i].minimum) + " to " +
                        std::to_string(columns[i].maximum));
      }
      values.push_back(v);
    }
    return true;
  }

 private:
  std::string& error_;
};

// Writes the header line, one "full name = short name" line for each item in table order, and a
// blank line. Nothing is escaped here; KeyName has already kept '=' and the special first
// characters out of the full names.
void AppendSection(std::string& out, const char* header, const std::vector<NamedItem>& items) {
  out += header;
  out += kNamesLineEnd;
  for (const NamedItem& item : items)
    out += item.name + " = " + item.shortName + kNamesLineEnd;
  out += kNamesLineEnd;
}

bool BuildRaces(Builder& b, const std::string& text, Bytes& out) {
  const std::string table = "races";
  std::vector<TableRow> rows;
  if (!b.Rows(table, text, kRaceColumns, rows) || !b.Numbered(table, rows, kPlayers, false)) {
    return false;
  }
  // The file is grouped by field, not by race, hence the three buffers: 11 long names in 330
  // bytes, 11 short names in 220, then 11 adjectives in 132. The short name of race 2 therefore
  // starts at 330 + 20 = 350.
  Bytes longNames, shortNames, adjectives;
  for (const TableRow& row : rows) {
    if (!b.Text(table, row, row.cells[1], kRaceLongWidth, "long name") ||
        !b.Text(table, row, row.cells[2], kRaceShortWidth, "short name") ||
        !b.Text(table, row, row.cells[3], kRaceAdjectiveWidth, "adjective")) {
      return false;
    }
    PutField(longNames, row.cells[1], kRaceLongWidth);
    PutField(shortNames, row.cells[2], kRaceShortWidth);
    PutField(adjectives, row.cells[3], kRaceAdjectiveWidth);
  }
  out = longNames;
  out.insert(out.end(), shortNames.begin(), shortNames.end());
  out.insert(out.end(), adjectives.begin(), adjectives.end());
  return true;
}

bool BuildHulls(Builder& b, const std::string& text, Bytes& out, std::vector<NamedItem>& names) {
  const std::string table = "hulls";
  std::vector<TableRow> rows;
  if (!b.Rows(table, text, kHullColumns, rows) || !b.Numbered(table, rows, kMaxHulls, true)) {
    return false;
  }
  std::set<std::string> seen;
  for (const TableRow& row : rows) {
    std::vector<int64_t> values;
    // All checks of a row come before its first write, so a bad row adds nothing to `out`, though
    // the rows before it are already there.
    if (!b.KeyName(table, row, row.cells[1], kHullNameWidth, seen) ||
        !b.Text(table, row, row.cells[2], kHullShortWidth, "short name") ||
        !b.Numbers(table, row, kHullPictureColumn, kHullNumbers, std::size(kHullNumbers), values)) {
      return false;
    }
    // A record is 60 bytes: 30 of name, the picture, the zero resource, and 13 more numbers of two
    // bytes each. The short name is not part of it and goes only to `names`.
    PutField(out, row.cells[1], kHullNameWidth);
    PutI16(out, static_cast<int16_t>(values[0]));  // picture number
    PutI16(out, 0);                                // picture resource, set when loaded
    // Starts at 1 because the picture, values[0], is already written ahead of the resource field.
    for (size_t i = 1; i < values.size(); ++i)
      PutI16(out, static_cast<int16_t>(values[i]));
    names.push_back({row.cells[1], row.cells[2]});
  }
  return true;
}

bool BuildEngines(Builder& b, const std::string& text, Bytes& out, std::vector<NamedItem>& names) {
  const std::string table = "engines";
  std::vector<TableRow> rows;
  if (!b.Rows(table, text, kEngineColumns, rows) || !b.Numbered(table, rows, kEngines, false)) {
    return false;
  }
  std::set<std::string> seen;
  // Fuel use has one range for all nine warp factors and may need 32 bits, unlike the other
  // numbers.
  std::vector<NumberColumn> fuel(kWarpFactors, NumberColumn{0, kMaxI32});
  for (const TableRow& row : rows) {
    std::vector<int64_t> values, fuelUse;
    // The two calls of Numbers split the row: columns 3 to 7 hold the 16-bit numbers, columns 8 to
    // 16 the fuel uses, counted from 0.
    if (!b.KeyName(table, row, row.cells[1], kComponentNameWidth, seen) ||
        !b.Text(table, row, row.cells[2], kEngineShortWidth, "short name") ||
        !b.Numbers(table, row, kFirstNumberColumn, kEngineNumbers, std::size(kEngineNumbers),
                   values) ||
        !b.Numbers(table, row, kFirstNumberColumn + std::size(kEngineNumbers), fuel.data(),
                   fuel.size(), fuelUse)) {
      return false;
    }
    // A record is 66 bytes: 20 of name, five 16-bit numbers and nine 32-bit fuel uses.
    PutField(out, row.cells[1], kComponentNameWidth);
    for (int64_t v : values)
      PutI16(out, static_cast<int16_t>(v));
    for (int64_t v : fuelUse)
      PutI32(out, static_cast<int32_t>(v));
    names.push_back({row.cells[1], row.cells[2]});
  }
  return true;
}

// Beams and torpedo systems: name, short name, then 16-bit numbers.
bool BuildWeapons(Builder& b, const std::string& table, const std::string& text, size_t columns,
                  int count, const NumberColumn* numbers, size_t numberCount, size_t shortWidth,
                  Bytes& out, std::vector<NamedItem>& names) {
  // `columns` has to be kFirstNumberColumn + `numberCount`, as it is for both callers.
  std::vector<TableRow> rows;
  if (!b.Rows(table, text, columns, rows) || !b.Numbered(table, rows, count, false)) return false;
  std::set<std::string> seen;
  for (const TableRow& row : rows) {
    std::vector<int64_t> values;
    if (!b.KeyName(table, row, row.cells[1], kComponentNameWidth, seen) ||
        !b.Text(table, row, row.cells[2], shortWidth, "short name") ||
        !b.Numbers(table, row, kFirstNumberColumn, numbers, numberCount, values)) {
      return false;
    }
    // With 8 numbers a beam record is 36 bytes; with 9 a torpedo record is 38.
    PutField(out, row.cells[1], kComponentNameWidth);
    for (int64_t v : values)
      PutI16(out, static_cast<int16_t>(v));
    names.push_back({row.cells[1], row.cells[2]});
  }
  return true;
}

bool BuildTrueHull(Builder& b, const std::string& text, int hullCount, Bytes& out) {
  const std::string table = "truehull";
  std::vector<TableRow> rows;
  if (!b.Rows(table, text, kTrueHullColumns, rows) || !b.Numbered(table, rows, kPlayers, false)) {
    return false;
  }
  for (const TableRow& row : rows) {
    // A list shorter than 20 is filled up with zeros, so each player takes 40 bytes: "3 7" gives
    // 3, 7 and 18 zeros. A cell with no words gives 20 zeros.
    std::vector<std::string> words = SplitWords(row.cells[1]);
    if (words.size() > static_cast<size_t>(kTrueHullSlots)) {
      return b.Fail(table, row.line, "more than " + std::to_string(kTrueHullSlots) + " hulls");
    }
    // Made anew for each row, so a hull may appear once for a player but in the lists of several
    // players.
    std::set<int64_t> seen;
    for (const std::string& word : words) {
      int64_t hull = 0;
      // The upper limit is the number of hulls actually built, so a list cannot name a hull
      // without a record.
      if (!ParseCellNumber(word, 1, hullCount, hull)) {
        return b.Fail(table, row.line,
                      "\"" + word + "\" is not a hull from 1 to " + std::to_string(hullCount));
      }
      if (!seen.insert(hull).second) return b.Fail(table, row.line, "hull " + word + " repeats");
      PutI16(out, static_cast<int16_t>(hull));
    }
    for (size_t slot = words.size(); slot < static_cast<size_t>(kTrueHullSlots); ++slot) {
      PutI16(out, 0);
    }
  }
  return true;
}

}  // namespace

bool BuildShipList(const ShipListSources& sources, ShipListFiles& files, std::string& error) {
  Builder b(error);
  // The build functions append to their outputs, so anything left from an earlier call would end
  // up in front of the new records.
  files = ShipListFiles();
  std::vector<NamedItem> hulls, engines, beams, torpedoes;
  // The || chain stops at the first table that fails. Files of the tables before it stay filled
  // in, so `files` is complete only when the result is true.
  if (!BuildRaces(b, sources.races, files.raceNm) ||
      !BuildHulls(b, sources.hulls, files.hullspec, hulls) ||
      !BuildEngines(b, sources.engines, files.engspec, engines) ||
      !BuildWeapons(b, "beams", sources.beams, kBeamColumns, kBeams, kBeamNumbers,
                    std::size(kBeamNumbers), kBeamShortWidth, files.beamspec, beams) ||
      !BuildWeapons(b, "torpedoes", sources.torpedoes, kTorpedoColumns, kTorpedoes, kTorpedoNumbers,
                    std::size(kTorpedoNumbers), kTorpedoShortWidth, files.torpspec, torpedoes) ||
      !BuildTrueHull(b, sources.truehull, static_cast<int>(hulls.size()), files.truehull)) {
    return false;
  }
  std::string& names = files.namesVn;
  // The first literal is made a std::string because two character pointers cannot be added with +.
  names = std::string("; Short names of the built-in ship list. Keyed by full name, so they") +
          kNamesLineEnd + "; apply only to hulls and components of these names." + kNamesLineEnd +
          kNamesLineEnd;
  AppendSection(names, "[HULLS.SHORT]", hulls);
  AppendSection(names, "[BEAMS.SHORT]", beams);
  AppendSection(names, "[TORPS.SHORT]", torpedoes);
  AppendSection(names, "[ENGINES.SHORT]", engines);
  return true;
}

}  // namespace hullcat::tools
