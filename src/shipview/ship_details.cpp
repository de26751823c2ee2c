/*
 * Composes a hull's details in one pass: first what holds for any number, then, for a known hull,
 * the figures from its record, the configuration's formulas and the function summary. DescribeHull
 * supplies a neutral description for callers that have only a hull number.
 */
#include "shipview/ship_details.h"

#include <algorithm>

#include "config/host_stores.h"
#include "shiplist/shiplist_state.h"
#include "shipview/hull_figures.h"
#include "util/strings.h"

namespace hullcat {

namespace {

constexpr int16_t kAll = -1;

}  // namespace

bool RaceCanBuildHull(int player, int hull) {
  // The player number is checked before it serves as an index; players count from 1, the slots
  // from 0.
  if (player < 1 || player > kPlayerCount || hull < 1) return false;
  const auto& slots = ships.trueHulls[player - 1];
  return std::find(slots.begin(), slots.end(), hull) != slots.end();
}

ShipDescription DescribeHull(int hull) {
  return {kAll, static_cast<int16_t>(hull), kAll, kAll, kAll, kAll, 0};
}

ShipDetails ComposeShipDetails(const ShipDescription& ship) {
  ShipDetails d;
  const int hull = ship.hull;
  d.hull = hull;
  d.known = IsValidHull(hull);
  d.showFuelBurn = HasFuelUsagePerTurnOrFight();
  d.showPriorityPoints = UsesPbpBuildQueue();
  // Runs before the return for an unknown hull, so the adjectives are filled in either way. The
  // names are indexed by player number, the races by one less.
  for (int p = 1; p <= kPlayerCount; ++p)
    d.races[p - 1] = {ships.playerNames[p].adjective, d.known && RaceCanBuildHull(p, hull)};
  // Nothing below may run for an unknown number, since it indexes the hull arrays.
  if (!d.known) return d;

  const HullSpec& h = ships.hullSpecs[hull];
  d.name = h.Name();
  d.pictureResource = h.Field(kHullPictureResource);
  d.mass = HullFieldFigure(h, kHullMass);
  d.engines = HullFieldFigure(h, kHullEngines);
  d.tech = HullFieldFigure(h, kHullTech);
  d.crew = HullFieldFigure(h, kHullCrew);
  d.cargo = HullFieldFigure(h, kHullCargo);
  d.fuel = HullFieldFigure(h, kHullFuel);
  d.beams = h.Field(kHullBeams);
  d.torpedoLaunchers = h.Field(kHullTorpedoLaunchers);
  d.fighterBays = h.Field(kHullFighterBays);
  d.weapons = WeaponsSummary(h);
  d.hullClass = ships.hullClass[hull];
  d.shortName = HullShortName(hull);
  const int32_t mineHit = MineHitPercent(h);
  d.mineHit = {mineHit, FormatNumber(mineHit) + "% damage"};
  d.hullId = NumberFigure(hull);
  // Without fuel usage the numbers stay 0 and the text stays empty.
  if (d.showFuelBurn) {
    d.fuelPerTurn = MassScaledValue(kFuelPerTurn, h);
    d.fuelPerFight = MassScaledValue(kFuelPerFight, h);
    d.fuelBurn = FuelBurnText(h);
  }
  // Takes the whole description and not just the hull, because the lines also depend on its damage
  // and sort player mask.
  d.functions = ComposeFunctionSummary(ship);
  d.money = HullFieldFigure(h, kHullMoney);
  d.tritanium = HullFieldFigure(h, kHullTritanium);
  d.duranium = HullFieldFigure(h, kHullDuranium);
  d.molybdenum = HullFieldFigure(h, kHullMolybdenum);
  if (d.showPriorityPoints) {
    const PriorityPoints points = HullPriorityPoints(h);
    d.pbpBuild = NumberFigure(points.build);
    d.pbpKill = NumberFigure(points.kill);
    d.pbpScrap = NumberFigure(points.scrap);
  }
  return d;
}

}  // namespace hullcat
