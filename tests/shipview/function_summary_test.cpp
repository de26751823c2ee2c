#include "shipview/function_summary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hullfunc/assignment_store.h"
#include "hullfunc/basic_functions.h"
#include "io/memory.h"
#include "shipview/ship_details.h"
#include "support/hull_function_fixture.h"
#include "support/ship_list_fixture.h"

namespace hullcat {
namespace {

using test::ShipListFixture;

// Lines as "text", with " (damaged)" after the ones the panel shows as failed.
std::vector<std::string> Lines(const FunctionSummary& summary) {
  std::vector<std::string> out;
  for (const FunctionLine& l : summary.lines)
    out.push_back(l.text + (l.damaged ? " (damaged)" : ""));
  return out;
}

void GiveHull(int hull, const std::vector<const char*>& functions) {
  for (const char* name : functions)
    AddAssignment(hull, FindBasicFunction(name), kAllPlayers, 0, kAssignedToHull);
}

class FunctionSummaryTest : public ::testing::Test {
 protected:
  FunctionSummaryTest() : fixture_({{"Six"}, {"Four"}, {"Five"}, {"None"}, {"Cloaker"}}) {
    GiveHull(1, {"Boarding", "Gambling", "Tow", "Ramscoop", "Commander", "Academy"});
    GiveHull(2, {"Boarding", "Gambling", "Tow", "Ramscoop"});
    GiveHull(3, {"Boarding", "Gambling", "Tow", "Ramscoop", "Commander"});
    // Every hull has this one; the panel leaves it out.
    AddAssignment(kUniversalList, FindBasicFunction("Alchemy"), kAllPlayers, 0, kUniversal);
  }
  ShipListFixture fixture_;
};

// Every line, however many: how many fit is the panel's business.
TEST_F(FunctionSummaryTest, EveryOwnFunctionInDisplayOrder) {
  using V = std::vector<std::string>;
  struct Case {
    int hull;
    V lines;
  };
  const std::vector<Case> cases = {
      {1, V{"Gambling", "Ramscoop", "Tractor Beam", "Boarding", "Crew Academy", "Commander"}},
      {2, V{"Gambling", "Ramscoop", "Tractor Beam", "Boarding"}},
      {4, V{}},
      {9, V{}},  // no such hull
  };
  for (const Case& c : cases) {
    const FunctionSummary summary = ComposeFunctionSummary(DescribeHull(c.hull));
    EXPECT_EQ(Lines(summary), c.lines) << "hull " << c.hull;
    EXPECT_FALSE(summary.leftOut) << "hull " << c.hull;
  }
  EXPECT_EQ(MoreFunctionsText(3), "... (+3 more)");
}

TEST_F(FunctionSummaryTest, NotesSayWhatRestrictsAFunction) {
  // Four experience levels; Cloak for players 1 and 2 from level 2 on (it fails at
  // 1% damage, the host default); Tow for single ships of player 3.
  test::SetPHostOption("numexperiencelevels", 4);
  AddAssignment(5, RegisterFunction(FindBasicFunction("Cloak"), 0x001C), 0x0006, 0,
                kAssignedToHull);
  AddAssignment(5, FindBasicFunction("Tow"), 0x0008, 0, kAssignedToShip);
  using V = std::vector<std::string>;
  ShipDescription damaged = DescribeHull(5);
  damaged.damage = 5;
  EXPECT_EQ(Lines(ComposeFunctionSummary(damaged)),
            (V{"Tractor Beam (player 3; ship)",
               "Cloaking Device (damaged; level 2+; players 1,2) (damaged)"}));
  EXPECT_EQ(Lines(ComposeFunctionSummary(DescribeHull(5))),
            (V{"Tractor Beam (player 3; ship)", "Cloaking Device (level 2+; players 1,2)"}));
}

TEST_F(FunctionSummaryTest, NoRoomForTheListMeansNoLines) {
  SetHeapLimit(HeapBytesInUse());
  const FunctionSummary summary = ComposeFunctionSummary(DescribeHull(1));
  EXPECT_TRUE(summary.lines.empty());
  EXPECT_TRUE(summary.leftOut);
}

}  // namespace
}  // namespace hullcat
