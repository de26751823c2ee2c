#include "shiplist/sorted_ship_list.h"

#include <cstring>

#include "shiplist/ship_list.h"

namespace hullcat {

uint8_t shipList[kMaxShipListLength + 1] = {};
int shipListCount = 0;

namespace {

// The key of sort modes 3 and 4; every hull has the same key in mode 1.
uint16_t SortKey(int hull, int sortMode, int otherSortField) {
  switch (sortMode) {
    case kSortByType:
      return hullClass[hull];
    case kSortByOther:
      if (otherSortField < kFirstHullNumberField || otherSortField > kLastHullNumberField ||
          otherSortField % 2 != 0) {
        return 0;
      }
      return static_cast<uint16_t>(hullSpecs[hull].Field(otherSortField));
    default:
      return 0;
  }
}

}  // namespace

bool HullSortsAfter(int a, int b, int sortMode, int otherSortField) {
  const uint16_t keyA = SortKey(a, sortMode, otherSortField);
  const uint16_t keyB = SortKey(b, sortMode, otherSortField);
  if (keyA != keyB) return keyA > keyB;
  // memcmp compares as unsigned bytes.
  return std::memcmp(hullSpecs[a].raw + kHullName, hullSpecs[b].raw + kHullName, kHullNameLength) >
         0;
}

void InsertSorted(int hull, int sortMode, int otherSortField) {
  if (shipListCount >= kMaxShipListLength || !IsValidHull(hull)) return;
  int pos = shipListCount + 1;
  if (sortMode != kSortByHullId) {
    pos = 1;
    while (pos <= shipListCount && HullSortsAfter(hull, shipList[pos], sortMode, otherSortField))
      ++pos;
  }
  for (int i = shipListCount; i >= pos; --i)
    shipList[i + 1] = shipList[i];
  shipList[pos] = static_cast<uint8_t>(hull);
  ++shipListCount;
}

void BuildShipList(int raceItem, int sortMode, int otherSortField) {
  shipListCount = 0;
  if (raceItem == kAllShipsItem) {
    for (int h = 1; h <= hullCount; ++h)
      InsertSorted(h, sortMode, otherSortField);
    return;
  }
  const int player = raceItem - 1;
  if (player < 1 || player > kPlayerCount) return;
  for (int16_t hull : trueHulls[player - 1]) {
    if (hull != 0) InsertSorted(hull, sortMode, otherSortField);
  }
}

void ResetShipList() {
  std::memset(shipList, 0, sizeof shipList);
  shipListCount = 0;
}

}  // namespace hullcat
