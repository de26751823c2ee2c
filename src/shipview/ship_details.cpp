#include "shipview/ship_details.h"

#include <algorithm>

#include "config/host_stores.h"
#include "shiplist/shiplist_state.h"
#include "shipview/hull_figures.h"
#include "util/strings.h"

namespace hullcat {

namespace {

constexpr int16_t kAll = -1;

std::string Kilotons(int32_t value) {
  return FormatNumber(value) + " kt";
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

ShipDetailTexts ComposeShipDetails(const ShipDescription& ship) {
  ShipDetailTexts t;
  const int hull = ship.hull;
  const bool valid = IsValidHull(hull);
  t.showFuelBurn = HasFuelUsagePerTurnOrFight();
  t.showPriorityPoints = UsesPbpBuildQueue();
  const int functionsTop = t.showFuelBurn ? kFunctionLinesTopBelowFuelBurn : kFunctionLinesTop;
  t.functions = {{}, functionsTop};
  for (int p = 1; p <= kPlayerCount; ++p)
    t.races[p - 1] = {ships.playerNames[p].adjective, valid && RaceCanBuildHull(p, hull)};
  if (!valid) return t;

  const HullSpec& h = ships.hullSpecs[hull];
  t.name = h.Name();
  t.pictureResource = h.Field(kHullPictureResource);
  t.mass = Kilotons(h.Field(kHullMass));
  t.engines = FormatNumber(h.Field(kHullEngines));
  t.tech = FormatNumber(h.Field(kHullTech));
  t.crew = FormatNumber(h.Field(kHullCrew));
  t.cargo = Kilotons(h.Field(kHullCargo));
  t.fuel = Kilotons(h.Field(kHullFuel));
  t.weapons = WeaponsSummary(h);
  t.shortName = HullShortName(hull);
  t.mineHit = FormatNumber(MineHitPercent(h)) + "% damage";
  t.hullId = FormatNumber(hull);
  if (t.showFuelBurn) t.fuelBurn = FuelBurnText(h);
  t.functions = ComposeFunctionSummary(ship, functionsTop);
  t.money = FormatNumber(h.Field(kHullMoney)) + " mc";
  t.tritanium = Kilotons(h.Field(kHullTritanium));
  t.duranium = Kilotons(h.Field(kHullDuranium));
  t.molybdenum = Kilotons(h.Field(kHullMolybdenum));
  if (t.showPriorityPoints) {
    const PriorityPoints points = HullPriorityPoints(h);
    t.pbpBuild = FormatNumber(points.build);
    t.pbpKill = FormatNumber(points.kill);
    t.pbpScrap = FormatNumber(points.scrap);
  }
  return t;
}

}  // namespace hullcat
