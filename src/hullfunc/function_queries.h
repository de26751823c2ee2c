// What the screens ask the assignment store: the functions of a hull for some players
// and levels, the order in which function lists are shown, and whether the store
// holds universal functions.
#pragma once

#include <cstdint>

namespace hullcat {

// One function as the queries report it.
struct FunctionEntry {
  uint16_t function;  // the basic function 0 to 40, also for restricted functions
  uint16_t levels;    // 07FFh for a plain basic function, else the registered levels
  uint16_t players;   // the players of the assignment it comes from
  uint8_t kind;       // that assignment's kind (0 hull, 1 single ships, 3 universal)
};

// A ship as the detail panel describes it; -1 in the masks means all.
struct ShipDescription {
  int16_t ship;  // -1: no particular ship
  int16_t hull;
  int16_t playerMask;
  int16_t levelMask;
  int16_t sortPlayerMask;  // handed to SortFunctionList
  int16_t reserved;        // read by no query
  int16_t damage;          // percent
};

// CollectHullFunctions flag: leave out the universal functions of list 0.
constexpr int kCollectWithoutUniversal = 2;

// The experience levels that exist: 0 to NumExperienceLevels with a PHost
// configuration (the count kept within 0 to 10), all eleven without one.
uint16_t LevelMask();

// Adds to `count` the functions of the hull's assignments (then, unless `flags` has
// kCollectWithoutUniversal, those of list 0) whose players share a bit with
// `playerMask`, whose levels share one with `levelMask` and the existing levels, and
// that the host offers; gives the new count. With a buffer, entry number n (from 1)
// goes to buffer[n - 1] as long as n <= capacity. Nothing is added for a hull outside
// 1 to ships.hullCount.
int CollectHullFunctions(int hull, FunctionEntry* buffer, int capacity, int count,
                         uint16_t playerMask, uint16_t levelMask, int flags);

// CollectHullFunctions with the description's hull, players and levels.
int CollectShipFunctions(const ShipDescription& ship, FunctionEntry* buffer, int capacity,
                         int count, int flags);

// Whether `a` must be listed before `b` for the players of `playerMask`: functions
// of a hull or ship before universal ones; then those the players have; then by
// lowest level (the larger mask first when that is the same); by function number;
// the larger player mask first; the lower kind.
bool CompareFunctionEntries(const FunctionEntry& a, const FunctionEntry& b, uint16_t playerMask);

using FunctionComparison = bool (*)(const FunctionEntry&, const FunctionEntry&, uint16_t);

// Sorts entries 1 to count in place, moving each entry back while it must come before
// its predecessor; equal entries keep their order.
void SortFunctionList(FunctionEntry* buffer, int count, FunctionComparison comparison,
                      uint16_t playerMask);

// Whether list 0 holds any assignment (whatever its players).
bool HasHullFunctionData();

}  // namespace hullcat
