#include "hullfunc/function_queries.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "hullfunc/assignment_store.h"
#include "support/hull_function_fixture.h"

namespace hullcat {
namespace {

// Entries as "function/levels/players/kind" texts, in hexadecimal masks.
std::string Describe(const FunctionEntry& e) {
  char text[40];
  std::snprintf(text, sizeof text, "%d/%03X/%03X/%d", e.function, e.levels, e.players, e.kind);
  return text;
}

std::vector<std::string> Collect(int hull, uint16_t players, uint16_t levels, int flags) {
  int count = CollectHullFunctions(hull, nullptr, 0, 0, players, levels, flags);
  std::vector<FunctionEntry> buffer(static_cast<size_t>(count));
  EXPECT_EQ(CollectHullFunctions(hull, buffer.data(), count, 0, players, levels, flags), count);
  std::vector<std::string> texts;
  for (const FunctionEntry& e : buffer)
    texts.push_back(Describe(e));
  return texts;
}

TEST(FunctionQueries, LevelMaskFollowsTheExperienceLevels) {
  test::HullFunctionFixture store(1);
  EXPECT_EQ(LevelMask(), 0x07FF);
  struct Case {
    int16_t levels;
    uint16_t mask;
  };
  for (const Case& c :
       std::vector<Case>{{0, 0x0001}, {4, 0x001F}, {10, 0x07FF}, {15, 0x07FF}, {-3, 0x0001}}) {
    test::SetPHostOption("numexperiencelevels", c.levels);
    EXPECT_EQ(LevelMask(), c.mask) << c.levels;
  }
}

// Hull 1: Cloak for players 1 and 2, Tow at levels 2 to 4 for all, ScansAllWormholes
// for all, Gravitonic emptied by promotion; hull 2: Alchemy for single ships of
// player 3; list 0: Ramscoop for all.
class FunctionQueriesTest : public ::testing::Test {
 protected:
  FunctionQueriesTest() : store_(2) {
    AddAssignment(1, 16, 0x0006, 0, kAssignedToHull);
    AddAssignment(1, RegisterFunction(25, 0x001C), 0x0FFE, 0, kAssignedToHull);
    AddAssignment(1, 8, 0x0FFE, 0, kAssignedToHull);
    AddAssignment(1, 7, 0x0FFE, 0, kAssignedToHull);
    AddAssignment(1, 7, 0, 0x0FFE, kAssignedToHull);
    AddAssignment(1, 150, 0x0FFE, 0, kAssignedToHull);  // names no function
    AddAssignment(2, 0, 0x0008, 0, kAssignedToShip);
    AddAssignment(0, 13, 0x0FFE, 0, kUniversal);
  }
  test::HullFunctionFixture store_;
};

TEST_F(FunctionQueriesTest, CollectFilters) {
  using V = std::vector<std::string>;
  // Without a PHost configuration the wormhole scan is not offered.
  EXPECT_EQ(Collect(1, 0xFFFF, 0xFFFF, 0), (V{"16/7FF/006/0", "25/01C/FFE/0", "13/7FF/FFE/3"}));
  EXPECT_EQ(Collect(1, 0xFFFF, 0xFFFF, kCollectWithoutUniversal),
            (V{"16/7FF/006/0", "25/01C/FFE/0"}));
  EXPECT_EQ(Collect(1, 0x0008, 0xFFFF, 0), (V{"25/01C/FFE/0", "13/7FF/FFE/3"}));
  EXPECT_EQ(Collect(1, 0x0001, 0xFFFF, 0), V{});  // bit 0 is no player
  EXPECT_EQ(Collect(1, 0xFFFF, 0x0020, 0), (V{"16/7FF/006/0", "13/7FF/FFE/3"}));
  EXPECT_EQ(Collect(1, 0xFFFF, 0x0000, 0), V{});
  EXPECT_EQ(Collect(2, 0xFFFF, 0xFFFF, 0), (V{"0/7FF/008/1", "13/7FF/FFE/3"}));
  EXPECT_EQ(Collect(3, 0xFFFF, 0xFFFF, 0), V{});
  EXPECT_EQ(Collect(0, 0xFFFF, 0xFFFF, 0), V{});

  // With a PHost configuration of 3 levels: the scan is offered, levels 4 and up are gone.
  test::SetPHostOption("numexperiencelevels", 3);
  EXPECT_EQ(Collect(1, 0xFFFF, 0xFFFF, kCollectWithoutUniversal),
            (V{"16/7FF/006/0", "25/01C/FFE/0", "8/7FF/FFE/0"}));
  EXPECT_EQ(Collect(1, 0xFFFF, 0x0030, kCollectWithoutUniversal), V{});
  EXPECT_EQ(Collect(1, 0xFFFF, 0x0038, kCollectWithoutUniversal),
            (V{"16/7FF/006/0", "25/01C/FFE/0", "8/7FF/FFE/0"}));

  ShipDescription ship{-1, 2, 0x0008, -1, -1, -1, 0};
  EXPECT_EQ(CollectShipFunctions(ship, nullptr, 0, 5, kCollectWithoutUniversal), 6);
}

TEST_F(FunctionQueriesTest, CollectWritesOnlyWithinTheBuffer) {
  // Room for two entries, the first of which was counted by an earlier call.
  FunctionEntry buffer[2] = {};
  EXPECT_EQ(CollectHullFunctions(1, buffer, 2, 1, 0xFFFF, 0xFFFF, 0), 4);
  EXPECT_EQ(Describe(buffer[1]), "16/7FF/006/0");  // entry 2, after the one counted before
  EXPECT_EQ(buffer[0].function, 0);
}

TEST_F(FunctionQueriesTest, UniversalData) {
  EXPECT_TRUE(HasHullFunctionData());
  ClearAssignments();
  EXPECT_FALSE(HasHullFunctionData());
  AddAssignment(0, 13, 0x0002, 0x0002, kUniversal);
  EXPECT_FALSE(HasHullFunctionData());
  AddAssignment(0, 13, 0x0002, 0, kUniversal);
  AddAssignment(0, 13, 0, 0x0002, kUniversal);  // emptied, but still there
  EXPECT_TRUE(HasHullFunctionData());
}

std::vector<std::string> Sorted(std::vector<FunctionEntry> entries, uint16_t players) {
  SortFunctionList(entries.data(), static_cast<int>(entries.size()), CompareFunctionEntries,
                   players);
  std::vector<std::string> texts;
  for (const FunctionEntry& e : entries)
    texts.push_back(Describe(e));
  return texts;
}

TEST(FunctionSort, Order) {
  using V = std::vector<std::string>;
  const std::vector<FunctionEntry> entries{
      {13, 0x7FF, 0xFFE, 3},  // universal
      {16, 0x7FF, 0x002, 0},  // player 1 only
      {25, 0x01C, 0xFFE, 0},  // from level 2
      {7, 0x7FF, 0x004, 0},   // player 2 only
      {0, 0x7FF, 0x004, 3},   // universal for player 2
      {9, 0x004, 0xFFE, 0},   // level 2 only: after levels 2 to 4
      {6, 0x7FF, 0x004, 1},   // player 2, single ships
      {6, 0x7FF, 0x004, 0},   // the same for the hull: before it
      {6, 0x7FF, 0x00C, 0},   // more players: before both
      {3, 0x7FE, 0xFFE, 0},   // from level 1
  };
  EXPECT_EQ(Sorted(entries, 0x0004),
            (V{"6/7FF/00C/0", "6/7FF/004/0", "6/7FF/004/1", "7/7FF/004/0", "3/7FE/FFE/0",
               "25/01C/FFE/0", "9/004/FFE/0", "16/7FF/002/0", "0/7FF/004/3", "13/7FF/FFE/3"}));
  // Every player: no entry is preferred for its players.
  EXPECT_EQ(Sorted(entries, 0xFFFF),
            (V{"6/7FF/00C/0", "6/7FF/004/0", "6/7FF/004/1", "7/7FF/004/0", "16/7FF/002/0",
               "3/7FE/FFE/0", "25/01C/FFE/0", "9/004/FFE/0", "0/7FF/004/3", "13/7FF/FFE/3"}));
  EXPECT_EQ(Sorted({}, 0xFFFF), V{});
  EXPECT_EQ(Sorted({entries[0]}, 0xFFFF), V{"13/7FF/FFE/3"});
}

TEST(FunctionSort, EqualEntriesKeepTheirOrder) {
  // Compared only by kind, so the functions show whether the order was kept.
  auto byKind = [](const FunctionEntry& a, const FunctionEntry& b, uint16_t) {
    return a.kind < b.kind;
  };
  std::vector<FunctionEntry> entries{{1, 0, 0, 1}, {2, 0, 0, 0}, {3, 0, 0, 1}, {4, 0, 0, 0}};
  SortFunctionList(entries.data(), 4, byKind, 0);
  std::vector<int> order;
  for (const FunctionEntry& e : entries)
    order.push_back(e.function);
  EXPECT_EQ(order, (std::vector<int>{2, 4, 1, 3}));
}

}  // namespace
}  // namespace hullcat
