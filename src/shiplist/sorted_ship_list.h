// The hulls the ship list screen lists: those the race chosen on the main screen can
// build (or all hulls), in the order the user chose. The list is rebuilt each time
// the screen opens.
//
// Order: ascending by the key of the sort mode (sort_modes.h), then by the raw
// 30-byte name (blanks and NUL bytes count, compared as unsigned bytes,
// case-sensitive). A hull that ties completely with a listed one goes before it. A
// mode without a key (the hull id) keeps the order of insertion: ascending numbers
// for all ships, truehull slot order for a race. A number that names no sort mode
// sorts by name.
#pragma once

#include <cstdint>

#include "shiplist/sort_modes.h"

namespace hullcat {

// Race list items: 1 is all ships, item k (2..12) is player k - 1.
constexpr int kAllShipsItem = 1;

constexpr int kMaxShipListLength = 200;

// The list is ships.shipList[1..ships.shipListCount] (shiplist_state.h).

// Empties the list and fills it for the race list item: hulls 1 to ships.hullCount for all
// ships, else the non-empty truehull slots of the player in slot order.
// `otherSortField` is the byte offset of the hull field the "Other..." order uses.
void BuildShipList(int raceItem, int sortMode, int otherSortField);

// Inserts one hull at its sorted place. Nothing happens when the list already holds
// 200 hulls, or for a number that names no hull of the list (a truehull slot may).
void InsertSorted(int hull, int sortMode, int otherSortField);

// Whether hull a sorts after hull b (false when they tie completely).
bool HullSortsAfter(int a, int b, int sortMode, int otherSortField);

}  // namespace hullcat
