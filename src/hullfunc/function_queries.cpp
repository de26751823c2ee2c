/*
 * Answers queries on the assignment store by filtering its lists into plain FunctionEntry records,
 * which callers can then sort for display. A hull's own list is read first and the universal list
 * after it, both adding to the same running count. Each entry carries the basic function number
 * and the levels resolved from the assignment, so callers need not resolve it again.
 */
#include "hullfunc/function_queries.h"

#include <algorithm>
#include <utility>

#include "config/host_stores.h"
#include "hullfunc/assignment_store.h"
#include "hullfunc/basic_functions.h"
#include "shiplist/ship_list.h"

namespace hullcat {

namespace {

// Beyond every level, so that an empty level mask sorts after all others.
constexpr int kNoLowestLevel = 16;

int LowestLevel(uint16_t levels) {
  for (int n = 0; n < kNoLowestLevel; ++n) {
    if (levels & (1u << n)) return n;
  }
  return kNoLowestLevel;
}

int AddPassing(const AssignmentList* list, FunctionEntry* buffer, int capacity, int count,
               uint16_t playerMask, uint16_t levelMask) {
  if (list == nullptr) return count;
  for (uint32_t i = 0; i < list->count; ++i) {
    const Assignment& a = list->items[i];
    if ((a.players & playerMask & kAllPlayers) == 0) continue;
    int basic = 0;
    uint16_t levels = 0;
    if (!ResolveFunction(a.function, basic, levels)) continue;
    if ((levels & levelMask) == 0) continue;
    if (!FunctionOfferedByHost(basic)) continue;
    // Counted even when there is no buffer or it is full, so the result can exceed the capacity.
    // Callers must not take it as the number of entries written.
    ++count;
    if (buffer != nullptr && count <= capacity) {
      buffer[count - 1] = FunctionEntry{static_cast<uint16_t>(basic), levels, a.players, a.kind};
    }
  }
  return count;
}

}  // namespace

uint16_t LevelMask() {
  if (!PHostConfigPresent()) return kAllLevels;
  int32_t levels = OptionValue("numexperiencelevels").value_or(0);
  levels = std::clamp<int32_t>(levels, 0, kMaxExperienceLevel);
  // Sets bits 0 to levels: 3 gives (2 << 3) - 1 = 15, and 10 gives 07FFh. A missing option counts
  // as 0 and leaves level 0 alone.
  return static_cast<uint16_t>((2u << levels) - 1);
}

int CollectHullFunctions(int hull, FunctionEntry* buffer, int capacity, int count,
                         uint16_t playerMask, uint16_t levelMask, int flags) {
  if (!IsValidHull(hull)) return count;
  const uint16_t levels = levelMask & LevelMask();
  count = AddPassing(AssignmentListOf(hull), buffer, capacity, count, playerMask, levels);
  if ((flags & kCollectWithoutUniversal) == 0) {
    count =
        AddPassing(AssignmentListOf(kUniversalList), buffer, capacity, count, playerMask, levels);
  }
  return count;
}

int CollectShipFunctions(const ShipDescription& ship, FunctionEntry* buffer, int capacity,
                         int count, int flags) {
  // The casts turn the -1 that stands for all into FFFFh, which has every bit set.
  return CollectHullFunctions(ship.hull, buffer, capacity, count,
                              static_cast<uint16_t>(ship.playerMask),
                              static_cast<uint16_t>(ship.levelMask), flags);
}

bool CompareFunctionEntries(const FunctionEntry& a, const FunctionEntry& b, uint16_t playerMask) {
  const bool aUniversal = a.kind == kUniversal, bUniversal = b.kind == kUniversal;
  // When just one of the two is universal, a comes first exactly if b is the universal one.
  if (aUniversal != bUniversal) return bUniversal;
  const bool aShares = (a.players & playerMask) != 0, bShares = (b.players & playerMask) != 0;
  if (aShares != bShares) return aShares;
  if (a.levels != b.levels) {
    int aLowest = LowestLevel(a.levels), bLowest = LowestLevel(b.levels);
    if (aLowest != bLowest) return aLowest < bLowest;
    // Both masks start at the same level here, so the larger one goes on further or has fewer
    // gaps: levels 2 and 3 (12) come before level 2 alone (4).
    return static_cast<int16_t>(a.levels) > static_cast<int16_t>(b.levels);
  }
  if (a.function != b.function) return a.function < b.function;
  if (a.players != b.players) {
    return static_cast<int16_t>(a.players) > static_cast<int16_t>(b.players);
  }
  return a.kind < b.kind;
}

// The comparison must be strict. If it said yes for two equal entries in both orders, the loop
// would swap them forever.
void SortFunctionList(FunctionEntry* buffer, int count, FunctionComparison comparison,
                      uint16_t playerMask) {
  if (buffer == nullptr) return;
  // Positions are counted from 1 as in the list shown: entry i is buffer[i - 1].
  int i = 2;
  while (i <= count) {
    if (comparison(buffer[i - 1], buffer[i - 2], playerMask)) {
      std::swap(buffer[i - 1], buffer[i - 2]);
      // Steps back to compare the moved entry with its new predecessor, then walks forward again.
      // For 3, 1, 2 the swaps give 1, 3, 2 and then 1, 2, 3. At position 2 there is no earlier
      // pair, so i stays.
      if (i > 2) --i;
    } else {
      ++i;
    }
  }
}

bool HasHullFunctionData() {
  const AssignmentList* universal = AssignmentListOf(kUniversalList);
  return universal != nullptr && universal->count > 0;
}

}  // namespace hullcat
