// The derived figures of a hull that the detail panel shows: the weapons summary,
// the damage a mine hit does, the fuel burned per turn and per fight, and the
// priority points it is worth. With a PHost configuration they follow its options;
// without one, built-in formulas.
#pragma once

#include <cstdint>
#include <string>

#include "shiplist/ship_list.h"

namespace hullcat {

// "none", "1 beam", "4 beams, 2 torp launchers", "6 fighter bays", ... A hull with
// bays and launchers shows only the bays.
std::string WeaponsSummary(const HullSpec& hull);

// (a + b div 2) div b, truncating toward zero; b must not be 0.
int32_t RoundedDiv(int32_t a, int32_t b);

// Percent of damage a mine hit does: 100 for a mass of 0 or below; else
// minehitdamagefor100kt x 100 div mass with a PHost configuration, 10000 / (mass + 1)
// rounded without.
int32_t MineHitPercent(const HullSpec& hull);

enum FuelUsage : int { kFuelPerTurn = 0, kFuelPerFight = 1 };

// (mass x fuelusageperturnfor100kt (or ...perfightfor100kt) + 99) div 100, taken as a
// 16-bit number; 0 without a PHost configuration.
int16_t MassScaledValue(int which, const HullSpec& hull);

// "12 kt/turn" and "3 kt/fight": the two parts of the fuel burn line.
std::string FuelPerTurnText(int32_t kilotons);
std::string FuelPerFightText(int32_t kilotons);

// "12 kt/turn, 3 kt/fight".
std::string FuelBurnText(const HullSpec& hull);

struct PriorityPoints {
  int32_t build;
  int32_t kill;
  int32_t scrap;
};

// The priority points of building, destroying and recycling the hull: from the PBP and
// PAL options of a PHost configuration, else the built-in 16-bit formulas.
PriorityPoints HullPriorityPoints(const HullSpec& hull);

}  // namespace hullcat
