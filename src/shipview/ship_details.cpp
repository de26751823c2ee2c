#include "shipview/ship_details.h"

#include <algorithm>

#include "config/host_stores.h"
#include "shiplist/shiplist_state.h"
#include "shipview/hull_figures.h"
#include "util/strings.h"

namespace hullcat {

namespace {

constexpr int16_t kAll = -1;

PanelFigure Number(int32_t value) {
  return {value, FormatNumber(value)};
}

PanelFigure Kilotons(int32_t value) {
  return {value, FormatNumber(value) + " kt"};
}

}  // namespace

bool RaceCanBuildHull(int player, int hull) {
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
  for (int p = 1; p <= kPlayerCount; ++p)
    d.races[p - 1] = {ships.playerNames[p].adjective, d.known && RaceCanBuildHull(p, hull)};
  if (!d.known) return d;

  const HullSpec& h = ships.hullSpecs[hull];
  d.name = h.Name();
  d.pictureResource = h.Field(kHullPictureResource);
  d.mass = Kilotons(h.Field(kHullMass));
  d.engines = Number(h.Field(kHullEngines));
  d.tech = Number(h.Field(kHullTech));
  d.crew = Number(h.Field(kHullCrew));
  d.cargo = Kilotons(h.Field(kHullCargo));
  d.fuel = Kilotons(h.Field(kHullFuel));
  d.beams = h.Field(kHullBeams);
  d.torpedoLaunchers = h.Field(kHullTorpedoLaunchers);
  d.fighterBays = h.Field(kHullFighterBays);
  d.weapons = WeaponsSummary(h);
  d.hullClass = ships.hullClass[hull];
  d.shortName = HullShortName(hull);
  const int32_t mineHit = MineHitPercent(h);
  d.mineHit = {mineHit, FormatNumber(mineHit) + "% damage"};
  d.hullId = Number(hull);
  if (d.showFuelBurn) {
    d.fuelPerTurn = MassScaledValue(kFuelPerTurn, h);
    d.fuelPerFight = MassScaledValue(kFuelPerFight, h);
    d.fuelBurn = FuelBurnText(h);
  }
  d.functions = ComposeFunctionSummary(ship);
  const int32_t money = h.Field(kHullMoney);
  d.money = {money, FormatNumber(money) + " mc"};
  d.tritanium = Kilotons(h.Field(kHullTritanium));
  d.duranium = Kilotons(h.Field(kHullDuranium));
  d.molybdenum = Kilotons(h.Field(kHullMolybdenum));
  if (d.showPriorityPoints) {
    const PriorityPoints points = HullPriorityPoints(h);
    d.pbpBuild = Number(points.build);
    d.pbpKill = Number(points.kill);
    d.pbpScrap = Number(points.scrap);
  }
  return d;
}

}  // namespace hullcat
