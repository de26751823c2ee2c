/*
 * Parses the values of definition lines into bit sets and masks. The list parsers cut a value into
 * items and hand each to a small helper that reads a number or looks up a name. Malformed items
 * are skipped instead of being reported, so one bad item does not spoil the rest of its list. Hull
 * names are compared in upper case through a cache that the caller keeps between lines.
 */
#include "hullfunc/definition_values.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

#include "hullfunc/assignment_store.h"
#include "shiplist/ship_list.h"
#include "shiplist/shiplist_state.h"
#include "util/strings.h"

namespace hullcat {

namespace {

// Numbers are kept below this while they are read, so that long digit strings from a
// file cannot overflow; such numbers are out of every range anyway.
constexpr int64_t kNumberCeiling = 1000000;

bool IsDigit(char c) {
  // The cast is needed because isdigit is undefined for negative char values, which bytes above
  // 127 can be.
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// The decimal number at the start of `text`; nothing when it does not start with a
// digit.
std::optional<int64_t> LeadingDigits(std::string_view text) {
  if (text.empty() || !IsDigit(text[0])) return std::nullopt;
  int64_t value = 0;
  for (size_t i = 0; i < text.size() && IsDigit(text[i]); ++i) {
    // Once the ceiling is reached, further digits are passed over: "12345678" stops at 1234567.
    if (value < kNumberCeiling) value = value * 10 + (text[i] - '0');
  }
  return value;
}

// The whole text as a decimal integer with an optional sign; nothing for anything
// else.
std::optional<int64_t> WholeInteger(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  // A sign with nothing after it fails here, since no digit follows.
  auto value = LeadingDigits(text);
  if (!value) return std::nullopt;
  // LeadingDigits accepts "5x" as 5, so the rest must be checked separately.
  for (char c : text) {
    if (!IsDigit(c)) return std::nullopt;
  }
  return negative ? -*value : *value;
}

// A range counts only when both ends are valid. With 105 hulls, "100-200" selects nothing instead
// of hulls 100 to 105, and "3-" selects nothing although "3" selects hull 3.
void SelectNumberItem(std::string_view item, HullSelection& selection) {
  std::string first, second;
  SplitString(item, "-", first, second);
  auto a = LeadingDigits(Trimmed(first));
  if (!a) return;
  if (item.find('-') == std::string_view::npos) {
    if (*a >= 1 && *a <= ships.hullCount) selection.set(static_cast<size_t>(*a));
    return;
  }
  auto b = LeadingDigits(Trimmed(second));
  if (!b || *a < 1 || *a > ships.hullCount || *b < 1 || *b > ships.hullCount) return;
  for (int64_t h = *a; h <= *b; ++h)
    selection.set(static_cast<size_t>(h));
}

void SelectNamedHull(std::string_view item, UpperHullNames& names, HullSelection& selection) {
  if (ships.hullSpecs == nullptr) return;
  const std::string wanted = UpperCaseText(item);
  for (int h = 1; h <= ships.hullCount; ++h) {
    // Hulls are tried in ascending number, so the lowest-numbered match wins when several names
    // share the prefix.
    if (names.Name(h).starts_with(wanted)) {
      selection.set(static_cast<size_t>(h));
      return;
    }
  }
}

// Player p has bit p, so player 3 gives 1 << 3 = 8. A number that fits no player gives 0, which
// leaves the caller's masks as they were.
uint16_t PlayerBits(int64_t n, bool races) {
  uint16_t bits = 0;
  for (int p = kFirstPlayer; p <= kLastPlayer; ++p) {
    bool chosen = races ? ships.playerRaceMap[p] == n : p == n;
    if (chosen) bits |= static_cast<uint16_t>(1u << p);
  }
  return bits;
}

}  // namespace

const std::string& UpperHullNames::Name(int hull) {
  if (!made_) {
    // The empty entry at index 0 lets hull numbers index the vector directly.
    names_.assign(1, std::string());
    for (int h = 1; h <= ships.hullCount; ++h)
      names_.push_back(ships.hullSpecs == nullptr ? std::string()
                                                  : UpperCaseText(ships.hullSpecs[h].Name()));
    made_ = true;
  }
  // Static, because the function returns a reference that must outlive the call.
  static const std::string kNone;
  return hull >= 1 && static_cast<size_t>(hull) < names_.size() ? names_[static_cast<size_t>(hull)]
                                                                : kNone;
}

bool KeywordMatches(std::string_view text, std::string_view keyword) {
  if (keyword.empty() || keyword.size() > text.size()) return false;
  for (size_t i = 0; i < keyword.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(text[i])) !=
        std::toupper(static_cast<unsigned char>(keyword[i]))) {
      return false;
    }
  }
  if (text.size() == keyword.size()) return true;
  char next = text[keyword.size()];
  // The ending is tested in its original case: "Hulls" matches "Hull", but "HULLS" does not.
  return next >= 'a' && next <= 'z';
}

HullSelection ParseHullList(std::string_view value, UpperHullNames& names) {
  HullSelection selection;
  size_t start = 0;
  for (;;) {
    size_t comma = value.find(',', start);
    // Without a further comma the length is npos - start, which substr cuts down to the rest of
    // the text.
    std::string item = Trimmed(value.substr(start, comma - start));
    if (item.empty()) {
      // Nothing to select: a stray comma must not pick a hull by an empty name.
    } else if (IsDigit(item[0])) {
      SelectNumberItem(item, selection);
    } else if (item == "*") {
      for (int h = 1; h <= ships.hullCount; ++h)
        selection.set(static_cast<size_t>(h));
    } else {
      SelectNamedHull(item, names, selection);
    }
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return selection;
}

// Keeps add and remove free of common bits: whatever enters one mask leaves the other. For
// players, "* -3" first sets add to all, then clears bit 3 in add and sets it in remove, while "-3
// *" ends with all in add and none in remove.
PlayerChange ParsePlayerList(std::string_view value, bool races) {
  PlayerChange change;
  size_t start = 0;
  while (start < value.size()) {
    size_t space = value.find(' ', start);
    std::string_view item =
        value.substr(start, space == std::string_view::npos ? space : space - start);
    start = space == std::string_view::npos ? value.size() : space + 1;
    // Several spaces in a row give empty items.
    if (item.empty()) continue;
    if (item == "*" || item == "+") {
      change.add = kAllPlayers;
      change.remove = 0;
      continue;
    }
    // Must be tested before the sign is stripped, since the empty rest would otherwise be skipped
    // as no number.
    if (item == "-") {
      change.add = 0;
      change.remove = kAllPlayers;
      continue;
    }
    bool negated = item[0] == '-';
    if (negated) item.remove_prefix(1);
    auto n = WholeInteger(item);
    if (!n) continue;
    uint16_t bits = PlayerBits(*n, races);
    if (negated) {
      change.add &= static_cast<uint16_t>(~bits);
      change.remove |= bits;
    } else {
      change.add |= bits;
      change.remove &= static_cast<uint16_t>(~bits);
    }
  }
  return change;
}

bool ParseLevels(std::string_view value, uint16_t& mask) {
  std::string first, second;
  SplitString(value, "-", first, second);
  auto a = WholeInteger(Trimmed(first));
  if (!a || *a < 0 || *a > kMaxExperienceLevel) return false;
  auto b = WholeInteger(Trimmed(second));
  // A missing end means the highest level: "3" covers 3 to 10, while "2-4" sets bits 2, 3 and 4,
  // which is 001Ch.
  int64_t last = b ? std::min<int64_t>(*b, kMaxExperienceLevel) : kMaxExperienceLevel;
  uint16_t levels = 0;
  for (int64_t n = *a; n <= last; ++n)
    levels |= static_cast<uint16_t>(1u << n);
  mask = levels & kAllLevels;
  return true;
}

}  // namespace hullcat
