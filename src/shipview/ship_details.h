// Every text of the detail panel for one hull, composed apart from drawing it: the
// figures, the weapons summary, the short name, the mine hit, the fuel burn, the
// function lines, the costs, the priority points and the races that can build it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "hullfunc/function_queries.h"
#include "shiplist/ship_list.h"
#include "shipview/function_summary.h"

namespace hullcat {

// Where the function lines start, without and with the fuel burn line above them.
constexpr int kFunctionLinesTop = 216;
constexpr int kFunctionLinesTopBelowFuelBurn = 232;

struct RaceEntry {
  std::string adjective;
  bool canBuild;
};

struct ShipDetailTexts {
  std::string name;
  int16_t pictureResource = 0;  // 0: no picture
  std::string mass, engines, tech, crew, cargo, fuel;
  std::string weapons, shortName, mineHit, hullId;
  bool showFuelBurn = false;
  std::string fuelBurn;
  FunctionSummary functions;
  std::string money, tritanium, duranium, molybdenum;
  bool showPriorityPoints = false;
  std::string pbpBuild, pbpKill, pbpScrap;
  std::array<RaceEntry, kPlayerCount> races;  // players 1 to 11
};

// Whether one of the player's truehull slots holds the hull.
bool RaceCanBuildHull(int player, int hull);

// The description of a hull as the detail panel shows it: no particular ship, all
// players, all levels, no damage.
ShipDescription DescribeHull(int hull);

// The texts for the description's hull. For a number that names no hull, every value
// is empty and no race can build it.
ShipDetailTexts ComposeShipDetails(const ShipDescription& ship);

}  // namespace hullcat
