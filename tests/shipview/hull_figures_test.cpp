/*
 * Checks the figures worked out from a single hull record: weapons text, mine hit, fuel burn and
 * priority points. Records are built in memory, and apart from the weapons they need only a mass;
 * the rest of the input is the host options. Those are shared state, so a test that covers both
 * rules checks the one without PHost before its first SetPHostOption call.
 */
#include "shipview/hull_figures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <vector>

#include "support/fresh_state.h"
#include "support/hull_function_fixture.h"

namespace hullcat {
namespace {

// The record is cleared first, so a field missing from the map reads as zero.
HullSpec Hull(std::map<int, int16_t> fields) {
  HullSpec h;
  std::memset(h.raw, 0, sizeof h.raw);
  for (const auto& [offset, value] : fields)
    h.SetField(offset, value);
  return h;
}

HullSpec OfMass(int16_t mass) {
  return Hull({{kHullMass, mass}});
}

// Without a PHost configuration unless a test sets an option.
class HullFiguresTest : public test::FreshStateTest {};

// Fighter bays hide the launchers: 4 bays with 4 launchers mention only the bays. The singular is
// for exactly 1, so -1 takes the plural.
TEST_F(HullFiguresTest, WeaponsSummary) {
  struct Case {
    int16_t beams, bays, launchers;
    const char* text;
  };
  for (const Case& c : std::vector<Case>{
           {0, 0, 0, "none"},
           {1, 0, 3, "1 beam, 3 torp launchers"},
           {0, 4, 4, "4 fighter bays"},
           {6, 1, 0, "6 beams, 1 fighter bay"},
           {0, 0, 1, "1 torp launcher"},
           {2, 0, 0, "2 beams"},
           {-1, 0, 0, "-1 beams"},  // whatever the file says, shown as it is
       }) {
    const HullSpec h = Hull(
        {{kHullBeams, c.beams}, {kHullFighterBays, c.bays}, {kHullTorpedoLaunchers, c.launchers}});
    EXPECT_EQ(WeaponsSummary(h), c.text) << c.beams << "/" << c.bays << "/" << c.launchers;
  }
}

TEST_F(HullFiguresTest, MineHitWithoutAndWithPHost) {
  struct Case {
    int16_t mass;
    int32_t percent;
  };
  // (10000 + (mass + 1) div 2) div (mass + 1); 100 for no mass.
  for (const Case& c : std::vector<Case>{{100, 99}, {1, 5000}, {0, 100}, {-5, 100}, {32767, 0}})
    EXPECT_EQ(MineHitPercent(OfMass(c.mass)), c.percent) << c.mass;

  // From here the percentage is option x 100 div mass, truncated: 10000 div 150 = 66. A mass of
  // zero or less still gives 100.
  test::SetPHostOption("minehitdamagefor100kt", 100);
  for (const Case& c : std::vector<Case>{{150, 66}, {100, 100}, {40, 250}, {0, 100}, {-5, 100}})
    EXPECT_EQ(MineHitPercent(OfMass(c.mass)), c.percent) << "PHost, " << c.mass;
}

// Half the divisor is added before dividing, which rounds to nearest only for positive values: (7
// + 1) div 2 = 4, but (-7 + 1) div 2 = -3.
TEST_F(HullFiguresTest, RoundedDivTruncatesTowardZero) {
  EXPECT_EQ(RoundedDiv(10000, 101), 99);
  EXPECT_EQ(RoundedDiv(7, 2), 4);
  EXPECT_EQ(RoundedDiv(-7, 2), -3);
}

TEST_F(HullFiguresTest, FuelBurnRoundsUp) {
  EXPECT_EQ(MassScaledValue(kFuelPerTurn, OfMass(150)), 0);  // no PHost configuration
  test::SetPHostOption("fuelusageperturnfor100kt", 5);
  test::SetPHostOption("fuelusageperfightfor100kt", 10);
  struct Case {
    int16_t mass;
    const char* text;
  };
  // Each value is (mass x option + 99) div 100: for mass 150, 849 div 100 = 8 and 1599 div 100 =
  // 15. For -500 the first is -2401 div 100 = -24.
  for (const Case& c : std::vector<Case>{
           {150, "8 kt/turn, 15 kt/fight"},
           {100, "5 kt/turn, 10 kt/fight"},
           {0, "0 kt/turn, 0 kt/fight"},
           {-5, "0 kt/turn, 0 kt/fight"},
           {-500, "-24 kt/turn, -49 kt/fight"},  // truncated toward zero
       }) {
    EXPECT_EQ(FuelBurnText(OfMass(c.mass)), c.text) << c.mass;
  }
  // 32767 x 30000 needs 32 bits; the result is taken as a 16-bit number.
  test::SetPHostOption("fuelusageperturnfor100kt", 30000);
  // 9830100 lies 300 below a multiple of 65536, so the 16-bit result is -300.
  EXPECT_EQ(MassScaledValue(kFuelPerTurn, OfMass(32767)), static_cast<int16_t>(9830100));
}

TEST_F(HullFiguresTest, PriorityPointsBuiltIn) {
  struct Case {
    int16_t mass;
    int32_t build, kill, scrap;
  };
  // Mass 51 needs a second started block of 50 for build, but has no full 100 for kill, which
  // stays at its base of 1.
  for (const Case& c : std::vector<Case>{
           {100, 2, 2, 1}, {0, 0, 1, 1}, {51, 2, 1, 1}, {250, 5, 3, 1}, {-5, 0, 1, 1}}) {
    const PriorityPoints p = HullPriorityPoints(OfMass(c.mass));
    EXPECT_EQ(p.build, c.build) << c.mass;
    EXPECT_EQ(p.kill, c.kill) << c.mass;
    EXPECT_EQ(p.scrap, c.scrap) << c.mass;
  }
}

TEST_F(HullFiguresTest, PriorityPointsFromPHost) {
  test::SetPHostOption("pbpcostper100kt", 200);
  test::SetPHostOption("pbpminimumcost", 400);
  test::SetPHostOption("palaggressorpointsper10kt", 2);
  test::SetPHostOption("palaggressorkillpointsper10kt", 10);
  test::SetPHostOption("palcombataggressor", 5);
  test::SetPHostOption("palrecyclingper10kt", 3);
  struct Case {
    int16_t mass;
    int32_t build, kill, scrap;
  };
  // Build is mass x 200 div 100 but at least 400, so mass 100 pays 400, not 200. Kill adds both
  // per-10-kt rates and the fixed 5: for 201, 2412 div 10 + 5 = 246, which shows that the mass is
  // not cut to whole tens first. Scrap is 603 div 10 = 60.
  for (const Case& c : std::vector<Case>{
           {100, 400, 125, 30}, {300, 600, 365, 90}, {201, 402, 246, 60}, {0, 400, 5, 0}}) {
    const PriorityPoints p = HullPriorityPoints(OfMass(c.mass));
    EXPECT_EQ(p.build, c.build) << c.mass;
    EXPECT_EQ(p.kill, c.kill) << c.mass;
    EXPECT_EQ(p.scrap, c.scrap) << c.mass;
  }
}

}  // namespace
}  // namespace hullcat
