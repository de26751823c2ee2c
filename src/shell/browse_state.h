// What the main screen lets the user choose for the ship list, kept for the whole
// run: the sort mode (the value of the sort buttons) and the hull field that the
// fourth sort button, "Other...", sorts by.
#pragma once

#include "shiplist/ship_list.h"
#include "shiplist/sorted_ship_list.h"

namespace hullcat {

constexpr int kDefaultSortMode = kSortByName;
constexpr int kDefaultOtherSortField = kHullTech;

extern int sortMode;        // kSortByName .. kSortByOther
extern int otherSortField;  // byte offset of a numeric HullSpec field

// Back to sorting by name, with "Other..." on the tech level, and no screen known
// to be open.
void ResetBrowseState();

}  // namespace hullcat
