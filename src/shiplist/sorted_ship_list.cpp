/*
 * Rebuilds the 1-based list in ships as an insertion sort. BuildShipList empties it and hands over
 * one hull at a time; InsertSorted finds the place through HullSortsAfter, which compares the keys
 * of the mode's row and then the raw names. The listed hulls must already be in order, so one
 * build keeps the same mode and field throughout.
 */
#include "shiplist/sorted_ship_list.h"

#include <cstring>

#include "shiplist/ship_list.h"
#include "shiplist/shiplist_state.h"

namespace hullcat {

namespace {

uint16_t SortKey(int hull, int sortMode, int otherSortField) {
  const SortModeRow* row = FindSortMode(sortMode);
  return row != nullptr && row->key != nullptr ? row->key(hull, otherSortField) : 0;
}

// Whether the mode lists the hulls as they come, without sorting.
bool KeepsListedOrder(int sortMode) {
  const SortModeRow* row = FindSortMode(sortMode);
  return row != nullptr && row->key == nullptr;
}

}  // namespace

bool HullSortsAfter(int a, int b, int sortMode, int otherSortField) {
  const uint16_t keyA = SortKey(a, sortMode, otherSortField);
  const uint16_t keyB = SortKey(b, sortMode, otherSortField);
  if (keyA != keyB) return keyA > keyB;
  // memcmp compares as unsigned bytes.
  return std::memcmp(ships.hullSpecs[a].raw + kHullName, ships.hullSpecs[b].raw + kHullName,
                     kHullNameLength) > 0;
}

void InsertSorted(int hull, int sortMode, int otherSortField) {
  if (ships.shipListCount >= kMaxShipListLength || !IsValidHull(hull)) return;
  int pos = ships.shipListCount + 1;
  if (!KeepsListedOrder(sortMode)) {
    pos = 1;
    // Stops at the first listed hull that the new one does not sort after: with keys 3, 5, 5
    // listed, key 4 gets position 2.
    while (pos <= ships.shipListCount &&
           HullSortsAfter(hull, ships.shipList[pos], sortMode, otherSortField))
      ++pos;
  }
  // Runs from the end down, so that each entry is copied before it is overwritten.
  for (int i = ships.shipListCount; i >= pos; --i)
    ships.shipList[i + 1] = ships.shipList[i];
  ships.shipList[pos] = static_cast<uint8_t>(hull);
  ++ships.shipListCount;
}

void BuildShipList(int raceItem, int sortMode, int otherSortField) {
  ships.shipListCount = 0;
  if (raceItem == kAllShipsItem) {
    for (int h = 1; h <= ships.hullCount; ++h)
      InsertSorted(h, sortMode, otherSortField);
    return;
  }
  const int player = raceItem - 1;
  // The count is already 0 here, so an item that names no player leaves an empty list.
  if (player < 1 || player > kPlayerCount) return;
  for (int16_t hull : ships.trueHulls[player - 1]) {
    if (hull != 0) InsertSorted(hull, sortMode, otherSortField);
  }
}

}  // namespace hullcat
