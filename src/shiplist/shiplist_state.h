// The ship list's state, and its reset.
#pragma once

#include <cstdint>
#include <string>

#include "shiplist/ship_list.h"
#include "shiplist/sorted_ship_list.h"

namespace hullcat {

// `ships = {}` is the state at the start of the program (ResetShipListState gives
// the hull records back first): no hulls, blank components, empty truehull tables,
// no player names, no race mapping, a plain host, an empty ship list and no
// type-ahead text.
struct ShipListState {
  // hullSpecs[0..hullCount]; entry 0 is the built-in "(custom)" hull.
  HullSpec* hullSpecs = nullptr;
  int16_t hullCount = 0;
  // Armament class of hulls 1..hullCount: 0 unarmed, 1 beams only, 2 torpedo
  // launchers, 3 fighter bays.
  uint8_t hullClass[kMaxHulls + 1] = {};

  EngineSpec engineSpecs[kEngineCount + 1] = {};     // 1..9
  BeamSpec beamSpecs[kBeamCount + 1] = {};           // 1..10
  TorpedoSpec torpedoSpecs[kTorpedoCount + 1] = {};  // 1..10

  // The table the screens use, and the table as read from truehull.dat.
  TrueHullTable trueHulls = {};
  TrueHullTable loadedTrueHulls = {};

  PlayerNames playerNames[kPlayerCount + 2];     // 1..12
  int16_t playerRaceMap[kPlayerCount + 2] = {};  // 1..12
  // 0 plain host, 1 SRace (friday.dat read), 2 PHost (configuration found).
  uint8_t hostType = kHostPlain;

  // The sorted ship list (sorted_ship_list.h): shipList[1..shipListCount] are hull
  // numbers (each fits a byte, as hullCount <= 220).
  uint8_t shipList[kMaxShipListLength + 1] = {};
  int shipListCount = 0;

  // The type-ahead text (type_ahead.h; upper case, at most 50 characters). It keeps
  // its value between visits of the ship list screen until a new first character is
  // typed.
  std::string searchText;
};

extern ShipListState ships;

void ResetShipListState();

}  // namespace hullcat
