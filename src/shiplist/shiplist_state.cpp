#include "shiplist/shiplist_state.h"

#include <algorithm>
#include <iterator>

#include "shiplist/hull_file.h"
#include "shiplist/ship_list.h"
#include "shiplist/short_names.h"
#include "shiplist/sorted_ship_list.h"
#include "shiplist/type_ahead.h"

namespace hullcat {

void ResetShipListState() {
  FreeHullSpecs();
  hullCount = 0;
  std::fill(std::begin(hullClass), std::end(hullClass), uint8_t{0});
  std::fill(std::begin(engineSpecs), std::end(engineSpecs), EngineSpec{});
  std::fill(std::begin(beamSpecs), std::end(beamSpecs), BeamSpec{});
  std::fill(std::begin(torpedoSpecs), std::end(torpedoSpecs), TorpedoSpec{});
  ClearComponentShortNames();
  trueHulls = {};
  loadedTrueHulls = {};
  std::fill(std::begin(playerNames), std::end(playerNames), PlayerNames{});
  std::fill(std::begin(playerRaceMap), std::end(playerRaceMap), int16_t{0});
  hostType = kHostPlain;
  ResetShipList();
  ResetTypeAhead();
}

}  // namespace hullcat
