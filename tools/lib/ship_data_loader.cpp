/*
 * Fills the shared ship list state by calling the loaders in turn, and sets the player-to-race map
 * before the hull functions are initialised and loaded.
 */
#include "lib/ship_data_loader.h"

#include "hullfunc/assignment_store.h"
#include "hullfunc/definition_file.h"
#include "shiplist/component_files.h"
#include "shiplist/hull_file.h"
#include "shiplist/race_names.h"
#include "shiplist/ship_list.h"
#include "shiplist/shiplist_state.h"
#include "shiplist/short_names.h"

namespace hullcat::tools {

void LoadShipData() {
  LoadRaceNames();
  LoadHullSpecs();
  ClassifyHulls();
  LoadComponentSpecs();
  LoadShortNames();
  // Entries run from 1 to kPlayerCount + 1 inclusive.
  for (int p = 1; p <= kPlayerCount + 1; ++p)
    ships.playerRaceMap[p] = static_cast<int16_t>(p);
  InitHullFunctions();
  LoadHullFunctions();
}

}  // namespace hullcat::tools
