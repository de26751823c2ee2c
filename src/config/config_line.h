// The text rules of configuration lines: normalising a line, splitting a value into
// eleven per-player numbers, and parsing a list of build costs.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hullcat {

constexpr int kConfigPlayers = 11;

// A '#' cuts the line before it, wherever it stands (values included). Before the
// first '=' spaces and tabs are removed and A..Z become a..z; from the '=' on the
// text stays as it is.
std::string NormaliseConfigLine(std::string_view line);

// A 32-bit integer token: an optional '+' or '-', then decimal digits, or '$' and
// hexadecimal digits (a 32-bit pattern, so $FFFFFFFF is -1). Nothing for any other
// token, or for a number that does not fit 32 bits.
std::optional<int32_t> ParseConfigNumber(std::string_view token);

// The eleven numbers of a value. Spaces and tabs are dropped, then each slot takes
// the next ','-separated token: a number gives its value, any other token 1 when it
// starts with y, t, a or e (either case) and 0 otherwise. Once the text is used up,
// slot 1 is 0 and every later slot repeats the one before it.
using ConfigNumbers = std::array<int32_t, kConfigPlayers>;
ConfigNumbers SplitConfigValue(std::string_view value);

// One player's build cost: money, tritanium, duranium, molybdenum, supplies.
enum CostComponent : int {
  kCostMoney = 0,
  kCostTritanium = 1,
  kCostDuranium = 2,
  kCostMolybdenum = 3,
  kCostSupplies = 4,
  kCostComponents = 5,
};
using CostRecord = std::array<uint16_t, kCostComponents>;
using CostList = std::array<CostRecord, kConfigPlayers>;

// A cost list such as "T402 D120 M340 $900" or "3TDM, 5$": amounts before or after
// their component letters ($, T, D, M, S), ',' moves to the next player, and the
// last player given stands for all players after it. Amounts are 16-bit.
CostList ParseCostList(std::string_view value);

}  // namespace hullcat
