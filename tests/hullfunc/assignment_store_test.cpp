/*
 * Exercises the assignment lists of the hulls and the table of level-restricted functions. A store
 * for n hulls has n + 1 lists, list 0 being the universal one. AddAssignment fills the lists,
 * RegisterFunction turns a function with fewer levels into a number from 101 up that can be
 * assigned like a basic one, and ResolveFunction turns it back. PromoteUniversalFunctions then
 * moves what the hulls share into list 0. In the player masks bit n stands for player n, so 0x0FFE
 * means players 1 to 11.
 */
#include "hullfunc/assignment_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "io/memory.h"
#include "support/hull_function_fixture.h"
#include "support/test_exit.h"

namespace hullcat {
namespace {

// The assignments of a list as (function, players, kind) triples.
std::vector<Assignment> Items(int list) {
  // A list that does not exist reads as empty here, so a test that must tell the two apart has to
  // ask AssignmentListOf itself.
  const AssignmentList* l = AssignmentListOf(list);
  if (l == nullptr) return {};
  return std::vector<Assignment>(l->items, l->items + l->count);
}

MATCHER_P3(Is, function, players, kind, "") {
  return arg.function == function && arg.players == players && arg.kind == kind;
}

TEST(AssignmentStore, AddMergesPerFunctionAndKind) {
  test::HullFunctionFixture store(3);
  EXPECT_EQ(AssignmentListCount(), 4);
  AddAssignment(1, 16, 0x0006, 0, kAssignedToHull);
  AddAssignment(1, 16, 0x0010, 0x0002, kAssignedToHull);  // same assignment: +4, -1
  AddAssignment(1, 16, 0x0008, 0, kAssignedToShip);       // another kind: a new one
  // The removal applies after the addition, so naming player 1 in both leaves nobody. As function
  // 7 has no entry yet, none is created.
  AddAssignment(1, 7, 0x0002, 0x0002, kAssignedToHull);   // nothing left to add
  AddAssignment(1, 16, 0, 0x0FFE, kAssignedToShip);       // emptied, but kept
  AddAssignment(4, 16, 0x0FFE, 0, kAssignedToHull);       // no such list
  AddAssignment(-1, 16, 0x0FFE, 0, kAssignedToHull);
  std::vector<Assignment> items = Items(1);
  ASSERT_EQ(items.size(), 2u);
  // 0x0006 with 0x0010 added and 0x0002 removed is 0x0014, players 2 and 4.
  EXPECT_THAT(items[0], Is(16, 0x0014, kAssignedToHull));
  EXPECT_THAT(items[1], Is(16, 0x0000, kAssignedToShip));
  EXPECT_TRUE(Items(2).empty());
}

TEST(AssignmentStore, ListsGrowWithoutLosingAssignments) {
  test::HullFunctionFixture store(1);
  // The masks run from 0x0002 to 0x0800 and then repeat, so neighbouring entries differ and one
  // copied to the wrong place during growth shows up.
  for (int f = 0; f < 40; ++f)
    AddAssignment(1, f, static_cast<uint16_t>(2 << (f % 11)), 0, 0);
  std::vector<Assignment> items = Items(1);
  ASSERT_EQ(items.size(), 40u);
  for (int f = 0; f < 40; ++f)
    EXPECT_THAT(items[f], Is(f, 2 << (f % 11), 0)) << f;
  EXPECT_EQ(AssignmentListOf(1)->capacity, 64u);  // 8, 16, 32, 64
}

TEST(AssignmentStore, RegisteredFunctionNumbers) {
  test::HullFunctionFixture store(1);
  // With all eleven levels, bits 0 to 10, a function needs no table entry and keeps its own
  // number.
  EXPECT_EQ(RegisterFunction(16, 0x07FF), 16);
  EXPECT_EQ(RegisterFunction(16, 0xFFFF), 16);  // bits above level 10 do not count
  EXPECT_EQ(RegisterFunction(41, 0x0004), -1);
  EXPECT_EQ(RegisterFunction(-1, 0x07FF), -1);
  // The first restricted function gets 101. The same function and levels return the same number
  // again, while another function with equal levels gets a new one.
  EXPECT_EQ(RegisterFunction(16, 0x001C), 101);
  EXPECT_EQ(RegisterFunction(15, 0x001C), 102);
  EXPECT_EQ(RegisterFunction(16, 0xF81C), 101);  // the same levels once cut
  EXPECT_EQ(RegisterFunction(16, 0x0000), 103);
  // The table grows past its first 16 entries and keeps what it held.
  for (int levels = 1; levels <= 40; ++levels)
    RegisterFunction(0, static_cast<uint16_t>(levels));
  // Numbers 101 to 103 are taken already, so the loop's 40 new level masks get 104 to 143. The
  // last of them has mask 40, and 144 is the first number past the table.
  int basic = -1;
  uint16_t levels = 0;
  ASSERT_TRUE(ResolveFunction(101, basic, levels));
  EXPECT_EQ(basic, 16);
  EXPECT_EQ(levels, 0x001C);
  ASSERT_TRUE(ResolveFunction(143, basic, levels));
  EXPECT_EQ(basic, 0);
  EXPECT_EQ(levels, 40);
  EXPECT_FALSE(ResolveFunction(144, basic, levels));
  // 41 to 100 lie between the basic functions and the table and resolve to nothing.
  EXPECT_FALSE(ResolveFunction(100, basic, levels));
  EXPECT_FALSE(ResolveFunction(41, basic, levels));
  ASSERT_TRUE(ResolveFunction(40, basic, levels));
  EXPECT_EQ(levels, kAllLevels);

  ClearAssignments();  // the table stays
  EXPECT_EQ(RestrictedFunctionCount(), 43);
  EXPECT_EQ(RegisterFunction(16, 0x001C), 101);
}

TEST(AssignmentStore, ClearEmptiesEveryListIncludingTheUniversalOne) {
  test::HullFunctionFixture store(2);
  AddAssignment(0, 16, 0x0FFE, 0, kUniversal);
  AddAssignment(2, 16, 0x0FFE, 0, kAssignedToHull);
  ClearAssignments();
  EXPECT_TRUE(Items(0).empty());
  EXPECT_TRUE(Items(2).empty());
  // Clearing drops the entries but leaves the capacity as it was.
  EXPECT_EQ(AssignmentListOf(2)->capacity, 8u);
}

TEST(AssignmentStore, OutOfMemoryEndsTheProgram) {
  test::HullFunctionFixture store(1);
  for (int f = 0; f < 8; ++f)
    AddAssignment(1, f, 0x0FFE, 0, 0);
  // The eight entries fill the first capacity, so the ninth has to enlarge the list, and eight
  // spare bytes do not suffice.
  SetHeapLimit(HeapBytesInUse() + 8);  // too little for the 16-entry list
  auto grow = test::ExpectProgramExit([] { AddAssignment(1, 8, 0x0FFE, 0, 0); });
  EXPECT_EQ(grow.code, 1);
  EXPECT_EQ(grow.output, "\rFATAL: Out of memory\n");
  // The failed growth must leave the old list intact.
  EXPECT_EQ(Items(1).size(), 8u);

  // Level 0 alone is a restricted function, so this call needs the table, which does not exist
  // yet. The heap limit from above still holds.
  auto table = test::ExpectProgramExit([] { RegisterFunction(3, 0x0001); });
  EXPECT_EQ(table.output, "\rFATAL: Out of memory\n");

  // The store has to be released first, so that setting it up must allocate again. The limit then
  // equals what is in use and leaves no byte to spare.
  ReleaseHullFunctions();
  SetHeapLimit(HeapBytesInUse());
  auto init = test::ExpectProgramExit([] { InitHullFunctions(); });
  EXPECT_EQ(init.output, "\rFATAL: Out of memory\n");
}

TEST(AssignmentStore, DefaultsForTheHullsThatExist) {
  test::HullFunctionFixture store(50);
  AddDefaultAssignments();
  EXPECT_THAT(Items(3), ::testing::ElementsAre(Is(3, 0x0FFE, 0), Is(8, 0x0FFE, 0)));
  // The entry from the pair table comes before the Cloak entry.
  EXPECT_THAT(Items(44), ::testing::ElementsAre(Is(7, 0x0FFE, 0), Is(16, 0x0FFE, 0)));
  EXPECT_THAT(Items(21), ::testing::ElementsAre(Is(16, 0x0FFE, 0)));
  EXPECT_TRUE(Items(1).empty());
  EXPECT_TRUE(Items(0).empty());
  int total = 0;
  for (int h = 1; h <= 50; ++h)
    total += static_cast<int>(Items(h).size());
  EXPECT_EQ(total, 13 + 15);  // pairs for hulls 1..50 only: 13 table pairs, 15 cloakers
}

TEST(AssignmentStore, UniversalPromotion) {
  {
    // Two hulls with Cloak for everyone: list 0 takes it, the hulls keep empty ones.
    test::HullFunctionFixture store(2);
    AddAssignment(1, 16, 0x0FFE, 0, 0);
    AddAssignment(2, 16, 0x0FFE, 0, 0);
    // A hull function moves when each hull has it and the intersection of their player masks is
    // not empty. The hull entries stay in place with a mask of 0.
    PromoteUniversalFunctions();
    EXPECT_THAT(Items(0), ::testing::ElementsAre(Is(16, 0x0FFE, kUniversal)));
    EXPECT_THAT(Items(1), ::testing::ElementsAre(Is(16, 0, 0)));
    EXPECT_THAT(Items(2), ::testing::ElementsAre(Is(16, 0, 0)));
  }
  {
    // Only the common players move; a hull with more keeps all of its players, and
    // functions for single ships or missing from a hull stay where they are.
    test::HullFunctionFixture store(3);
    AddAssignment(1, 16, 0x0006, 0, 0);
    AddAssignment(2, 16, 0x000E, 0, 0);
    AddAssignment(3, 16, 0x0006, 0, 0);
    AddAssignment(1, 7, 0x0FFE, 0, 0);
    AddAssignment(2, 7, 0x0FFE, 0, 0);
    AddAssignment(1, 0, 0x0FFE, 0, kAssignedToShip);
    AddAssignment(2, 0, 0x0FFE, 0, kAssignedToShip);
    AddAssignment(3, 0, 0x0FFE, 0, kAssignedToShip);
    PromoteUniversalFunctions();
    // 0x0006, 0x000E and 0x0006 have players 1 and 2 in common. Hull 2 still lists both next to
    // player 3, as its mask is not equal to the common one.
    EXPECT_THAT(Items(0), ::testing::ElementsAre(Is(16, 0x0006, kUniversal)));
    EXPECT_THAT(Items(1), ::testing::ElementsAre(Is(16, 0, 0), Is(7, 0x0FFE, 0),
                                                 Is(0, 0x0FFE, kAssignedToShip)));
    EXPECT_THAT(Items(2), ::testing::ElementsAre(Is(16, 0x000E, 0), Is(7, 0x0FFE, 0),
                                                 Is(0, 0x0FFE, kAssignedToShip)));
    EXPECT_THAT(Items(3), ::testing::ElementsAre(Is(16, 0, 0), Is(0, 0x0FFE, kAssignedToShip)));
  }
  {
    // With no common player nothing moves.
    test::HullFunctionFixture store(2);
    AddAssignment(1, 16, 0x0002, 0, 0);
    AddAssignment(2, 16, 0x0004, 0, 0);
    PromoteUniversalFunctions();
    EXPECT_TRUE(Items(0).empty());
    EXPECT_THAT(Items(2), ::testing::ElementsAre(Is(16, 0x0004, 0)));
  }
  {
    // A single hull: every hull function of it becomes universal.
    test::HullFunctionFixture store(1);
    AddAssignment(1, 16, 0x0FFE, 0, 0);
    // 101 is not registered in this store; promotion goes by the number and does not need to
    // resolve it.
    AddAssignment(1, 101, 0x0010, 0, 0);
    AddAssignment(1, 3, 0x0FFE, 0, kAssignedToShip);
    PromoteUniversalFunctions();
    EXPECT_THAT(Items(0),
                ::testing::ElementsAre(Is(16, 0x0FFE, kUniversal), Is(101, 0x0010, kUniversal)));
    EXPECT_THAT(Items(1), ::testing::ElementsAre(Is(16, 0, 0), Is(101, 0, 0),
                                                 Is(3, 0x0FFE, kAssignedToShip)));
  }
}

}  // namespace
}  // namespace hullcat
