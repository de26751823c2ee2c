// The orders of the ship list, one row each: the main screen's sort buttons (label,
// hot key and place), the stepping of the main loop from one order to the next (the
// order of the rows), and the key the list builder sorts by. A new order is a new
// row with its key function.
#pragma once

#include <cstdint>
#include <span>

namespace hullcat {

// The sort modes the program names; a row's mode is its number (1 up).
enum SortMode : int {
  kSortByName = 1,
  kSortByHullId = 2,
  kSortByType = 3,   // by armament class, unarmed first
  kSortByOther = 4,  // by a numeric hull field, as unsigned 16-bit numbers
};

// A hull's key in an order: the list is ascending by it, then by the raw name.
// `otherSortField` is the byte offset of the hull field the user chose (the menu of
// "Other...").
using SortKeyFunction = uint16_t (*)(int hull, int otherSortField);

struct SortModeRow {
  int mode;
  const char* label;  // of its sort button
  char hotKey;
  int buttonY;  // where its sort button stands on the main screen
  // nullptr: no sorting at all, the hulls in the order they are listed (ascending
  // numbers for all ships, truehull slot order for a race).
  SortKeyFunction key;
  // Choosing the order opens the menu of hull fields first.
  bool choosesField;
};

// Every order, in the order of the buttons from the top.
std::span<const SortModeRow> SortModes();

// The row of a sort mode; nullptr for a number that names none.
const SortModeRow* FindSortMode(int mode);

}  // namespace hullcat
