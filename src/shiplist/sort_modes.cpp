#include "shiplist/sort_modes.h"

#include "shiplist/ship_list.h"
#include "shiplist/shiplist_state.h"

namespace hullcat {

namespace {

// Every hull has the same key: the names decide.
uint16_t NameKey(int, int) {
  return 0;
}

uint16_t ClassKey(int hull, int) {
  return ships.hullClass[hull];
}

// A field offset that names no numeric field gives every hull the same key.
uint16_t FieldKey(int hull, int otherSortField) {
  if (otherSortField < kFirstHullNumberField || otherSortField > kLastHullNumberField ||
      otherSortField % 2 != 0) {
    return 0;
  }
  return static_cast<uint16_t>(ships.hullSpecs[hull].Field(otherSortField));
}

constexpr SortModeRow kSortModes[] = {
    {kSortByName, "N - Name", 'N', 145, NameKey, false},
    {kSortByHullId, "I - Hull Id", 'I', 175, nullptr, false},
    {kSortByType, "T - Type", 'T', 205, ClassKey, false},
    {kSortByOther, "L - Other...", 'L', 235, FieldKey, true},
};

}  // namespace

std::span<const SortModeRow> SortModes() {
  return kSortModes;
}

const SortModeRow* FindSortMode(int mode) {
  for (const SortModeRow& row : kSortModes) {
    if (row.mode == mode) return &row;
  }
  return nullptr;
}

}  // namespace hullcat
