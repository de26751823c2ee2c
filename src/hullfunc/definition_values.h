// The values of the lines of a hull-function definition file: keywords, hull lists,
// player and race lists, and experience levels.
#pragma once

#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hullcat {

// Whether `text` starts with `keyword` (not empty), compared without regard to case,
// and then either ends or goes on with a lower-case letter: "Hull" matches Hull, hull
// and Hulls, but neither HullFunc nor Hull2.
bool KeywordMatches(std::string_view text, std::string_view keyword);

// Hull numbers 0 to 255.
using HullSelection = std::bitset<256>;

// The names of the loaded hulls in upper case, made on first use: a file's lines
// compare against them many times, so each name is upper-cased once per file.
class UpperHullNames {
 public:
  // Hull 1 to ships.hullCount.
  const std::string& Name(int hull);

 private:
  std::vector<std::string> names_;
  bool made_ = false;
};

// A comma-separated list of hull numbers ("5", "5x" as 5), ranges ("5-7", "1 - 3";
// none when the first is larger), "*" for all hulls, and name prefixes (the first
// hull whose name starts with the item, without regard to case). Numbers outside
// 1 to ships.hullCount select nothing; empty items are skipped.
HullSelection ParseHullList(std::string_view value, UpperHullNames& names);

// The players a player or race list gives and takes away.
struct PlayerChange {
  uint16_t add = 0;
  uint16_t remove = 0;
};

// A space-separated list: "*" or "+" for all players, "-" for none, a number for a
// player (or, with `races`, for every player whose race it is), a number with a
// leading "-" to take that player (or race) away. Later items override earlier ones;
// items of no valid form are skipped.
PlayerChange ParsePlayerList(std::string_view value, bool races);

// "a", "a-b" or "a - b": the level mask of levels a to b (b = 10 when missing or not
// a number; none when a > b). False, and the mask unchanged, when a is not a number
// from 0 to 10.
bool ParseLevels(std::string_view value, uint16_t& mask);

}  // namespace hullcat
