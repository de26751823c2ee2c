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
  const ShipDetailTexts t = ComposeShipDetails(DescribeHull(1));
  EXPECT_EQ(t.name, "Nova Heavy Cruiser");
  EXPECT_EQ(t.pictureResource, 1005);
  EXPECT_EQ(t.mass, "1,234 kt");
  EXPECT_EQ(t.engines, "2");
  EXPECT_EQ(t.tech, "7");
  EXPECT_EQ(t.crew, "350");
  EXPECT_EQ(t.cargo, "1,500 kt");
  EXPECT_EQ(t.fuel, "2,000 kt");
  EXPECT_EQ(t.weapons, "4 beams, 2 torp launchers");
  EXPECT_EQ(t.shortName, "Nova Heavy Cr");  // the name cut to 13
  EXPECT_EQ(t.mineHit, "8% damage");        // (10000 + 617) div 1235
  EXPECT_EQ(t.hullId, "1");
  EXPECT_FALSE(t.showFuelBurn);
  EXPECT_EQ(t.money, "1,200 mc");
  EXPECT_EQ(t.tritanium, "100 kt");
  EXPECT_EQ(t.duranium, "50 kt");
  EXPECT_EQ(t.molybdenum, "3,000 kt");
  EXPECT_TRUE(t.showPriorityPoints);
  EXPECT_EQ(t.pbpBuild, "25");  // (1234 + 49) div 50
  EXPECT_EQ(t.pbpKill, "13");   // 1234 div 100 + 1
  EXPECT_EQ(t.pbpScrap, "1");
  std::string builders;
  for (int p = 1; p <= kPlayerCount; ++p) {
    EXPECT_EQ(t.races[p - 1].adjective, "Race" + std::to_string(p));
    if (t.races[p - 1].canBuild) builders += std::to_string(p) + " ";
  }
  EXPECT_EQ(builders, "2 7 ");
}

TEST(ShipDetails, AHundredKilotonHullWithoutAConfiguration) {
  ShipListFixture fixture({kScout});
  const ShipDetailTexts t = ComposeShipDetails(DescribeHull(1));
  EXPECT_EQ(t.weapons, "1 beam");
  EXPECT_EQ(t.mineHit, "99% damage");
  EXPECT_EQ(t.pbpBuild + "/" + t.pbpKill + "/" + t.pbpScrap, "2/2/1");
  EXPECT_FALSE(t.showFuelBurn);
  EXPECT_EQ(t.functions.nextY, kFunctionLinesTop);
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
    const ShipDetailTexts t = ComposeShipDetails(DescribeHull(1));
    EXPECT_EQ(t.mineHit, "150% damage") << c.queue;
    EXPECT_EQ(t.showFuelBurn, c.fuelBurn) << c.queue;
    EXPECT_EQ(t.showPriorityPoints, c.pbps) << c.queue;
    if (c.fuelBurn) {
      EXPECT_EQ(t.fuelBurn, "3 kt/turn, 0 kt/fight") << c.queue;
    }
    if (c.pbps) {
      EXPECT_EQ(t.pbpBuild, "400") << c.queue;
    }
    // The function lines move below the fuel burn line.
    ASSERT_EQ(t.functions.lines.size(), 1u) << c.queue;
    EXPECT_EQ(t.functions.lines[0].y, c.fuelBurn ? 232 : 216) << c.queue;
  }
}

TEST(ShipDetails, ANumberOfNoHullShowsNothing) {
  ShipListFixture fixture({kScout});
  fixture.SetTrueHulls(1, {1});
  for (int hull : {0, 2, -1}) {
    const ShipDetailTexts t = ComposeShipDetails(DescribeHull(hull));
    EXPECT_EQ(t.name + t.mass + t.weapons + t.mineHit + t.hullId + t.money + t.pbpBuild, "")
        << hull;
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
