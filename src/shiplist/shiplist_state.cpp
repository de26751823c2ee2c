/*
 * Holds the one ship list; a reset frees the hull blocks before blanking their pointer.
 */
#include "shiplist/shiplist_state.h"

#include "shiplist/hull_file.h"
#include "shiplist/short_names.h"

namespace hullcat {

ShipListState ships;

void ResetShipListState() {
  FreeHullSpecs();
  ClearComponentShortNames();
  ships = {};
}

}  // namespace hullcat
