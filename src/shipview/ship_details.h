// Everything the detail panel shows of one hull, composed apart from drawing it, as
// plain data: each figure as its number and the text the panel shows for it, the
// weapons summary, the short name, the mine hit, the fuel burn and the priority
// points under the configuration in force, the function lines, and the races that
// can build the hull. The panel (detail_panel.h) places these texts; the export and
// the other screens read the same values, so that each figure is worked out here
// alone. No places, colours or fonts.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "hullfunc/function_queries.h"
#include "shiplist/ship_list.h"
#include "shipview/function_summary.h"
#include "shipview/hull_field_figures.h"

namespace hullcat {

struct RaceEntry {
  std::string adjective;
  bool canBuild = false;
};

struct ShipDetails {
  int hull = 0;
  bool known = false;  // the number names a hull of the list
  std::string name;
  int16_t pictureResource = 0;  // 0: no picture
  PanelFigure mass, engines, tech, crew, cargo, fuel;
  // What the weapons line sums up: "4 beams, 2 torp launchers".
  int beams = 0, torpedoLaunchers = 0, fighterBays = 0;
  std::string weapons;
  int hullClass = 0;  // 0 unarmed, 1 beams only, 2 torpedo launchers, 3 fighter bays
  std::string shortName;
  PanelFigure mineHit;  // percent of damage: {99, "99% damage"}
  PanelFigure hullId;
  // The configuration in force burns fuel per turn or per fight: the panel then
  // shows "5 kt/turn, 10 kt/fight" and its function lines start one line lower.
  bool showFuelBurn = false;
  int16_t fuelPerTurn = 0, fuelPerFight = 0;
  std::string fuelBurn;
  FunctionSummary functions;
  PanelFigure money, tritanium, duranium, molybdenum;
  // The build queue works with priority points (or there is no configuration).
  bool showPriorityPoints = false;
  PanelFigure pbpBuild, pbpKill, pbpScrap;
  std::array<RaceEntry, kPlayerCount> races;  // players 1 to 11
};

// Whether one of the player's truehull slots holds the hull.
bool RaceCanBuildHull(int player, int hull);

// The description of a hull as the detail panel shows it: no particular ship, all
// players, all levels, no damage.
ShipDescription DescribeHull(int hull);

// The details of the description's hull. For a number that names no hull, every
// figure is 0, every text empty and no race can build it; whether the fuel burn and
// the priority points are shown follows the configuration all the same.
ShipDetails ComposeShipDetails(const ShipDescription& ship);

}  // namespace hullcat
