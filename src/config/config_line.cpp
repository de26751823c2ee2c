/*
 * Turns the text of a configuration line into numbers without reporting errors to the user.
 * NormaliseConfigLine prepares the whole line, while SplitConfigValue and ParseCostList each take
 * a value and fill all eleven players from it. SplitConfigValue relies on ParseConfigNumber to
 * tell numbers from words. The functions share no state, so they can be called in any order.
 */
#include "config/config_line.h"

#include <cstdint>

namespace hullcat {

namespace {

constexpr char kCommentMark = '#';
constexpr char kNameEnd = '=';
constexpr char kHexMark = '$';
constexpr char kListSeparator = ',';

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

int HexDigit(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Words that mean "yes" start with one of these letters: yes, true, allowed, enabled.
bool MeansYes(std::string_view token) {
  if (token.empty()) return false;
  switch (token[0]) {
    case 'y':
    case 'Y':
    case 't':
    case 'T':
    case 'a':
    case 'A':
    case 'e':
    case 'E':
      return true;
    default:
      return false;
  }
}

// The component a cost letter stands for, or -1.
int CostComponentOf(char c) {
  switch (c) {
    case '$':
      return kCostMoney;
    case 't':
    case 'T':
      return kCostTritanium;
    case 'd':
    case 'D':
      return kCostDuranium;
    case 'm':
    case 'M':
      return kCostMolybdenum;
    case 's':
    case 'S':
      return kCostSupplies;
    default:
      return -1;
  }
}

// Reads decimal digits from `at` on as a 16-bit amount (wrapping like the word it
// is stored in); 0 when there are none.
uint16_t ReadAmount(std::string_view text, size_t& at) {
  uint16_t amount = 0;
  while (at < text.size() && IsDigit(text[at])) {
    // Wraps at 65536: "70000" gives 4464.
    amount = static_cast<uint16_t>(amount * 10 + (text[at] - '0'));
    ++at;
  }
  return amount;
}

}  // namespace

// "Player Race = 1, 2 # x" becomes "playerrace= 1, 2 ", with the blanks after the '=' kept. A line
// without '=' is treated as a name throughout, so "% PHost" becomes "%phost".
std::string NormaliseConfigLine(std::string_view line) {
  std::string result;
  result.reserve(line.size());
  bool inValue = false;
  for (char c : line) {
    if (c == kCommentMark) break;
    if (!inValue) {
      if (c == kNameEnd) {
        inValue = true;
      } else if (IsBlank(c)) {
        continue;
      } else if (c >= 'A' && c <= 'Z') {
        c = static_cast<char>(c - 'A' + 'a');
      }
    }
    result += c;
  }
  return result;
}

std::optional<int32_t> ParseConfigNumber(std::string_view token) {
  size_t at = 0;
  bool negative = false;
  if (at < token.size() && (token[at] == '+' || token[at] == '-')) {
    negative = token[at] == '-';
    ++at;
  }
  if (at < token.size() && token[at] == kHexMark) {
    ++at;
    if (at == token.size()) return std::nullopt;
    uint64_t value = 0;
    for (; at < token.size(); ++at) {
      int digit = HexDigit(token[at]);
      if (digit < 0) return std::nullopt;
      value = value * 16 + static_cast<uint64_t>(digit);
      // Testing after each digit keeps `value` far below the 64-bit limit, however long the token
      // is.
      if (value > UINT32_MAX) return std::nullopt;
    }
    uint32_t pattern = static_cast<uint32_t>(value);
    // The sign negates the 32-bit pattern, so "-$1" gives $FFFFFFFF, which is -1.
    if (negative) pattern = 0u - pattern;
    return static_cast<int32_t>(pattern);
  }
  if (at == token.size()) return std::nullopt;
  // The magnitude may reach 2^31 only for a negative number.
  const uint64_t limit = negative ? uint64_t{1} << 31 : INT32_MAX;
  uint64_t value = 0;
  for (; at < token.size(); ++at) {
    if (!IsDigit(token[at])) return std::nullopt;
    value = value * 10 + static_cast<uint64_t>(token[at] - '0');
    if (value > limit) return std::nullopt;
  }
  // The subtraction wraps in 64 bits and the cast keeps the low 32, so a magnitude of 2^31 gives
  // -2147483648 without signed overflow.
  return static_cast<int32_t>(negative ? 0 - value : value);
}

ConfigNumbers SplitConfigValue(std::string_view value) {
  std::string text;
  // Blanks go even from inside a token: "1 0" is read as 10.
  for (char c : value) {
    if (!IsBlank(c)) text += c;
  }
  ConfigNumbers numbers{};
  size_t at = 0;
  for (int slot = 0; slot < kConfigPlayers; ++slot) {
    if (at >= text.size()) {
      numbers[slot] = slot == 0 ? 0 : numbers[slot - 1];
      continue;
    }
    size_t end = text.find(kListSeparator, at);
    if (end == std::string::npos) end = text.size();
    std::string_view token = std::string_view(text).substr(at, end - at);
    // A comma at the very end leaves no text, so "5," gives 5 to all players. An empty token
    // between commas still fills its slot: "5,,7" gives 5, 0, then 7 for the rest.
    at = end < text.size() ? end + 1 : end;
    if (auto number = ParseConfigNumber(token)) {
      numbers[slot] = *number;
    } else {
      // Numbers that do not fit 32 bits also end up here and give 0.
      numbers[slot] = MeansYes(token) ? 1 : 0;
    }
  }
  return numbers;
}

// "3TDM, 5$" gives player 1 three each of tritanium, duranium and molybdenum, and every later
// player 5 money. The first character that fits no rule ends the reading, and what was read before
// it stays.
CostList ParseCostList(std::string_view value) {
  CostList list{};
  size_t player = 0;
  size_t at = 0;
  while (true) {
    while (at < value.size() && IsBlank(value[at]))
      ++at;
    if (at >= value.size()) break;
    char c = value[at];
    if (IsDigit(c)) {
      // An amount, then the letters of every component it is for ("3TDM").
      uint16_t amount = ReadAmount(value, at);
      // The letters must follow the digits directly; in "3 T4" the 3 is dropped and tritanium gets
      // 4.
      while (at < value.size() && CostComponentOf(value[at]) >= 0) {
        uint16_t& slot = list[player][CostComponentOf(value[at])];
        // Amounts add up, so "3T 4T" gives 7.
        slot = static_cast<uint16_t>(slot + amount);
        ++at;
      }
    } else if (c == kListSeparator) {
      ++at;
      if (player + 1 >= kConfigPlayers) break;
      ++player;
    } else if (int component = CostComponentOf(c); component >= 0) {
      // A letter, then its amount ("T402").
      ++at;
      uint16_t& slot = list[player][component];
      slot = static_cast<uint16_t>(slot + ReadAmount(value, at));
    } else {
      break;
    }
  }
  // Copies the last player reached, even one left empty: after "5$," player 2 is all zero and so
  // are those behind.
  for (size_t p = player + 1; p < kConfigPlayers; ++p)
    list[p] = list[player];
  return list;
}

}  // namespace hullcat
