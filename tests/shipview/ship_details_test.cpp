#include "shipview/ship_details.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/config_state.h"
#include "config/host_stores.h"
#include "hullfunc/assignment_store.h"
#include "hullfunc/basic_functions.h"
#include "support/hull_function_fixture.h"
#include "support/ship_list_fixture.h"

namespace hullcat {
namespace {

using test::ShipListFixture;

const test::TestHull kCruiser = {"Nova Heavy Cruiser",
                                 {{kHullPictureNumber, 5},
                                  {kHullTritanium, 100},
                                  {kHullDuranium, 50},
                                  {kHullMolybdenum, 3000},
                                  {kHullFuel, 2000},
                                  {kHullCrew, 350},
                                  {kHullEngines, 2},
                                  {kHullMass, 1234},
                                  {kHullTech, 7},
                                  {kHullCargo, 1500},
                                  {kHullTorpedoLaunchers, 2},
                                  {kHullBeams, 4},
                                  {kHullMoney, 1200}}};
const test::TestHull kScout = {"Scout", {{kHullMass, 100}, {kHullBeams, 1}}};

void SetBuildQueue(const std::string& queue) {
  config.phostConfig[kBuildQueueOffset] = static_cast<uint8_t>(queue.size());
  std::copy(queue.begin(), queue.end(), config.phostConfig + kBuildQueueOffset + 1);
}

TEST(ShipDetails, EveryValueOfAHull) {
  ShipListFixture fixture({kCruiser, kScout});
  fixture.SetTrueHulls(2, {2, 1});
  fixture.SetTrueHulls(7, {0, 0, 1});
  fixture.SetTrueHulls(8, {2});
  const ShipDetails t = ComposeShipDetails(DescribeHull(1));
  EXPECT_TRUE(t.known);
  EXPECT_EQ(t.name, "Nova Heavy Cruiser");
  EXPECT_EQ(t.pictureResource, 1005);
  struct Figure {
    const char* what;
    PanelFigure shown, expected;
  };
  for (const Figure& f : {
           Figure{"mass", t.mass, {1234, "1,234 kt"}},
           Figure{"engines", t.engines, {2, "2"}},
           Figure{"tech", t.tech, {7, "7"}},
           Figure{"crew", t.crew, {350, "350"}},
           Figure{"cargo", t.cargo, {1500, "1,500 kt"}},
           Figure{"fuel", t.fuel, {2000, "2,000 kt"}},
           Figure{"mine hit", t.mineHit, {8, "8% damage"}},  // (10000 + 617) div 1235
           Figure{"hull id", t.hullId, {1, "1"}},
           Figure{"money", t.money, {1200, "1,200 mc"}},
           Figure{"tritanium", t.tritanium, {100, "100 kt"}},
           Figure{"duranium", t.duranium, {50, "50 kt"}},
           Figure{"molybdenum", t.molybdenum, {3000, "3,000 kt"}},
           Figure{"PBP build", t.pbpBuild, {25, "25"}},  // (1234 + 49) div 50
           Figure{"PBP kill", t.pbpKill, {13, "13"}},    // 1234 div 100 + 1
           Figure{"PBP scrap", t.pbpScrap, {1, "1"}},
       }) {
    EXPECT_EQ(f.shown.value, f.expected.value) << f.what;
    EXPECT_EQ(f.shown.text, f.expected.text) << f.what;
  }
  EXPECT_EQ(t.weapons, "4 beams, 2 torp launchers");
  EXPECT_EQ(t.beams, 4);
  EXPECT_EQ(t.torpedoLaunchers, 2);
  EXPECT_EQ(t.fighterBays, 0);
  EXPECT_EQ(t.hullClass, 2);
  EXPECT_EQ(t.shortName, "Nova Heavy Cr");  // the name cut to 13
  EXPECT_FALSE(t.showFuelBurn);
  EXPECT_TRUE(t.showPriorityPoints);
  std::string builders;
  for (int p = 1; p <= kPlayerCount; ++p) {
    EXPECT_EQ(t.races[p - 1].adjective, "Race" + std::to_string(p));
    if (t.races[p - 1].canBuild) builders += std::to_string(p) + " ";
  }
  EXPECT_EQ(builders, "2 7 ");
}

TEST(ShipDetails, AHundredKilotonHullWithoutAConfiguration) {
  ShipListFixture fixture({kScout});
  const ShipDetails t = ComposeShipDetails(DescribeHull(1));
  EXPECT_EQ(t.weapons, "1 beam");
  EXPECT_EQ(t.mineHit.text, "99% damage");
  EXPECT_EQ(t.pbpBuild.text + "/" + t.pbpKill.text + "/" + t.pbpScrap.text, "2/2/1");
  EXPECT_FALSE(t.showFuelBurn);
  EXPECT_EQ(t.fuelPerTurn + t.fuelPerFight, 0);
  EXPECT_EQ(t.fuelBurn, "");
}

TEST(ShipDetails, APHostConfigurationDecidesFuelBurnAndPriorityPoints) {
  struct Case {
    const char* queue;
    int16_t fuelPerTurn;
    bool fuelBurn, pbps;
  };
  for (const Case& c : std::vector<Case>{
           {"PBP", 3, true, true}, {"pbp2", 0, false, true}, {"PAL", 3, true, false}}) {
    ShipListFixture fixture({kScout});
    AddAssignment(1, FindBasicFunction("Tow"), kAllPlayers, 0, kAssignedToHull);
    test::SetPHostOption("fuelusageperturnfor100kt", c.fuelPerTurn);
    test::SetPHostOption("minehitdamagefor100kt", 150);
    test::SetPHostOption("pbpcostper100kt", 200);
    test::SetPHostOption("pbpminimumcost", 400);
    SetBuildQueue(c.queue);
    const ShipDetails t = ComposeShipDetails(DescribeHull(1));
    EXPECT_EQ(t.mineHit, (PanelFigure{150, "150% damage"})) << c.queue;
    EXPECT_EQ(t.showFuelBurn, c.fuelBurn) << c.queue;
    EXPECT_EQ(t.showPriorityPoints, c.pbps) << c.queue;
    if (c.fuelBurn) {
      EXPECT_EQ(t.fuelPerTurn, 3) << c.queue;
      EXPECT_EQ(t.fuelPerFight, 0) << c.queue;
      EXPECT_EQ(t.fuelBurn, "3 kt/turn, 0 kt/fight") << c.queue;
    }
    // Points that are not shown are not worked out either.
    EXPECT_EQ(t.pbpBuild, (c.pbps ? PanelFigure{400, "400"} : PanelFigure{})) << c.queue;
    ASSERT_EQ(t.functions.lines.size(), 1u) << c.queue;
    EXPECT_EQ(t.functions.lines[0].text, "Tractor Beam") << c.queue;
  }
}

TEST(ShipDetails, ANumberOfNoHullShowsNothing) {
  ShipListFixture fixture({kScout});
  fixture.SetTrueHulls(1, {1});
  for (int hull : {0, 2, -1}) {
    const ShipDetails t = ComposeShipDetails(DescribeHull(hull));
    EXPECT_FALSE(t.known) << hull;
    EXPECT_EQ(t.name + t.mass.text + t.weapons + t.mineHit.text + t.hullId.text + t.money.text +
                  t.pbpBuild.text,
              "")
        << hull;
    EXPECT_EQ(t.mass.value + t.mineHit.value + t.hullId.value + t.pbpBuild.value, 0) << hull;
    EXPECT_EQ(t.pictureResource, 0) << hull;
    EXPECT_TRUE(t.functions.lines.empty()) << hull;
    for (const RaceEntry& race : t.races)
      EXPECT_FALSE(race.canBuild) << hull;
  }
  EXPECT_FALSE(RaceCanBuildHull(2, 0));  // empty slots name no hull
  EXPECT_TRUE(RaceCanBuildHull(1, 1));
  EXPECT_FALSE(RaceCanBuildHull(12, 1));
}

}  // namespace
}  // namespace hullcat
