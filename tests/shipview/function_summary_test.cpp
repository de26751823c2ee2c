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

// Lines as "y width colour text".
std::vector<std::string> Lines(const FunctionSummary& summary) {
  std::vector<std::string> out;
  for (const FunctionLine& l : summary.lines) {
    out.push_back(std::to_string(l.y) + " " + std::to_string(l.width) + " " +
                  std::to_string(l.color) + " " + l.text);
  }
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

TEST_F(FunctionSummaryTest, LinesAndTheMoreLine) {
  using V = std::vector<std::string>;
  struct Case {
    int hull;
    int top;
    V lines;
    int nextY;
  };
  const std::vector<Case> cases = {
      // Six functions, room for four lines: three and "+3 more"; the lines from
      // the second on keep clear of the function button.
      {1, 216,
       V{"216 325 2 Gambling", "232 298 2 Ramscoop", "248 298 2 Tractor Beam",
         "264 298 2 ... (+3 more)"},
       280},
      {2, 216,
       V{"216 325 2 Gambling", "232 298 2 Ramscoop", "248 298 2 Tractor Beam",
         "264 298 2 Boarding"},
       280},
      // Below the fuel burn line there is room for three.
      {3, 232, V{"232 298 2 Gambling", "248 298 2 Ramscoop", "264 298 2 ... (+3 more)"}, 280},
      {4, 216, V{}, 216},
      {9, 216, V{}, 216},  // no such hull
  };
  for (const Case& c : cases) {
    const FunctionSummary summary = ComposeFunctionSummary(DescribeHull(c.hull), c.top);
    EXPECT_EQ(Lines(summary), c.lines) << "hull " << c.hull << " from " << c.top;
    EXPECT_EQ(summary.nextY, c.nextY) << "hull " << c.hull;
  }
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
  EXPECT_EQ(Lines(ComposeFunctionSummary(damaged, 216)),
            (V{"216 325 2 Tractor Beam (player 3; ship)",
               "232 298 4 Cloaking Device (damaged; level 2+; players 1,2)"}));
  EXPECT_EQ(Lines(ComposeFunctionSummary(DescribeHull(5), 216)),
            (V{"216 325 2 Tractor Beam (player 3; ship)",
               "232 298 2 Cloaking Device (level 2+; players 1,2)"}));
}

TEST_F(FunctionSummaryTest, NoRoomForTheListMeansNoLines) {
  SetHeapLimit(HeapBytesInUse());
  const FunctionSummary summary = ComposeFunctionSummary(DescribeHull(1), 216);
  EXPECT_TRUE(summary.lines.empty());
  EXPECT_EQ(summary.nextY, 216);
}

}  // namespace
}  // namespace hullcat
