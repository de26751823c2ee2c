/*
 * Puts masks and assignment kinds into words for the function screens. The level and player texts
 * try the shortest wording first and list single numbers only when no shorter form fits. An empty
 * text means no restriction, and FunctionDetailText relies on that to leave out the whole line.
 */
#include "hullfunc/function_texts.h"

#include <bit>

#include "hullfunc/assignment_store.h"
#include "hullfunc/basic_functions.h"
#include "util/strings.h"

namespace hullcat {

namespace {

constexpr size_t kMaxListText = 63;
// Damage levels from this on mean the function never fails in practice.
constexpr int kDamageLimit = 100;

// The numbers of the set bits from `first` to `last`, separated by commas.
std::string BitList(uint16_t mask, int first, int last) {
  std::string list;
  for (int n = first; n <= last; ++n) {
    if ((mask & (1u << n)) == 0) continue;
    if (!list.empty()) list += ',';
    list += IntToString(n);
  }
  return CutString(list, kMaxListText);
}

int LowestBit(uint16_t mask) {
  // Gives 16 for an empty mask, so callers deal with 0 beforehand.
  return std::countr_zero(mask);
}

}  // namespace

std::string LevelsText(uint16_t mask) {
  const uint16_t all = LevelMask();
  // Drops levels that do not exist in this game, so a full mask of 07FFh still counts as
  // unrestricted when fewer levels are in use.
  mask &= all;
  if (mask == all) return "";
  if (mask == 0) return "no level";
  const int lowest = LowestBit(mask);
  // Tested before the open-ended form, so that the highest level alone reads "level 3" and not
  // "level 3+".
  if (std::popcount(mask) == 1) return "level " + IntToString(lowest);
  // The existing levels from the lowest set bit upwards. With levels 0 to 3 (15) and a mask of 12,
  // the lowest is 2 and 15 & ~3 = 12, which gives "level 2+"; a mask of 10 gives "levels 1,3"
  // instead.
  const uint16_t fromLowestUp = all & static_cast<uint16_t>(~((1u << lowest) - 1));
  if (mask == fromLowestUp) return "level " + IntToString(lowest) + "+";
  return "levels " + BitList(mask, lowest, kMaxExperienceLevel);
}

std::string PlayersText(uint16_t mask) {
  mask &= kAllPlayers;
  if (mask == kAllPlayers) return "";
  if (mask == 0) return "nobody";
  if (std::popcount(mask) == 1) return "player " + IntToString(LowestBit(mask));
  const uint16_t missing = kAllPlayers & static_cast<uint16_t>(~mask);
  if (std::popcount(missing) == 1) return "all but player " + IntToString(LowestBit(missing));
  return "players " + BitList(mask, kFirstPlayer, kLastPlayer);
}

std::string FunctionOriginMarker(const FunctionEntry& entry) {
  const bool everyone = entry.players == kAllPlayers;
  if (entry.kind == kUniversal) return everyone ? "[U]" : "[R]";
  // Universal entries have been dealt with above, so every kind other than the hull's is marked as
  // single ships, whoever the players are.
  if (entry.kind != kAssignedToHull) return "[S]";
  return everyone ? "[G]" : "[C]";
}

LongText FunctionDetailText(const FunctionEntry& entry, int damage, const uint8_t* helpTable,
                            size_t helpTableSize) {
  const std::string lineBreak(1, kLineBreak);
  LongText text;
  text.Append(BasicFunctionDescription(entry.function) + lineBreak);
  if (std::string players = PlayersText(entry.players); !players.empty()) {
    text.Append("Available to " + players + lineBreak);
  }
  if (std::string levels = LevelsText(entry.levels); !levels.empty()) {
    text.Append("Available at " + levels + lineBreak);
  }
  if (entry.kind == kUniversal) {
    text.Append(entry.players == kAllPlayers ? "Universal ability" : "Racial ability");
    text.Append(lineBreak);
  } else if (entry.kind == kAssignedToShip) {
    text.Append("Assigned to ship" + lineBreak);
  }
  const int failsAt = FunctionFailDamage(entry.function);
  // A negative value or one of 100 and more gives no line.
  if (failsAt >= 0 && failsAt < kDamageLimit) {
    std::string line = "Fails at " + IntToString(failsAt) + "% damage";
    // Reaching the limit is enough: a function that fails at 30 is broken at 30 but not at 29.
    if (damage >= failsAt) line += " (currently broken)";
    text.Append(line + lineBreak);
  }
  text.Append(lineBreak);
  AppendTextEntry(helpTable, helpTableSize, text, entry.function + 1);
  return text;
}

}  // namespace hullcat
