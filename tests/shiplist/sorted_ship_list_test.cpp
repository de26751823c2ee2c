#include "shiplist/sorted_ship_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shiplist/ship_list.h"
#include "shiplist/shiplist_state.h"
#include "support/ship_list_fixture.h"

namespace hullcat {
namespace {

using test::ShipListFixture;
using test::TestHull;
using Hulls = std::vector<int>;

Hulls Listed() {
  return Hulls(ships.shipList + 1, ships.shipList + 1 + ships.shipListCount);
}

TestHull Named(const std::string& name, std::map<int, int16_t> fields = {}) {
  return {name, std::move(fields)};
}

TEST(SortedShipList, OrderOfEachSortMode) {
  // Hulls 1..6: Zeta carrier 400 kt, Alpha unarmed 120 kt, Mira beams -5 kt,
  // Beta torpedoes 3000 kt, alpha (lower case) beams 50 kt, Gamma beams 120 kt.
  const std::vector<TestHull> hulls = {
      Named("Zeta", {{kHullMass, 400}, {kHullFighterBays, 2}, {kHullBeams, 4}}),
      Named("Alpha", {{kHullMass, 120}}),
      Named("Mira", {{kHullMass, -5}, {kHullBeams, 1}}),
      Named("Beta", {{kHullMass, 3000}, {kHullTorpedoLaunchers, 3}}),
      Named("alpha", {{kHullMass, 50}, {kHullBeams, 2}}),
      Named("Gamma", {{kHullMass, 120}, {kHullBeams, 6}}),
  };
  struct Case {
    const char* what;
    int raceItem;
    int sortMode;
    int field;
    Hulls expected;
  };
  const std::vector<Case> cases = {
      // Raw bytes, case-sensitive: upper case before lower case.
      {"all by name", kAllShipsItem, kSortByName, kHullTech, {2, 4, 6, 3, 1, 5}},
      {"all by hull id", kAllShipsItem, kSortByHullId, kHullTech, {1, 2, 3, 4, 5, 6}},
      // Slot order, not number order; the empty slot is skipped.
      {"race by hull id", 2 + 1, kSortByHullId, kHullTech, {6, 1, 4}},
      {"race by name", 2 + 1, kSortByName, kHullTech, {4, 6, 1}},
      // Unarmed, beams, torpedoes, carriers; by name inside a class.
      {"all by type", kAllShipsItem, kSortByType, kHullTech, {2, 6, 3, 5, 4, 1}},
      // -5 is 65531 as an unsigned key: after the heaviest; equal masses by name.
      {"all by mass", kAllShipsItem, kSortByOther, kHullMass, {5, 2, 6, 1, 4, 3}},
      {"player without hulls", 5 + 1, kSortByName, kHullTech, {}},
  };
  for (const Case& c : cases) {
    ShipListFixture fixture(hulls);
    fixture.SetTrueHulls(2, {6, 1, 0, 4});
    BuildShipList(c.raceItem, c.sortMode, c.field);
    EXPECT_EQ(Listed(), c.expected) << c.what;
  }
}

TEST(SortedShipList, TwentySlotsListInSlotOrderByHullId) {
  ShipListFixture fixture(std::vector<TestHull>(20, Named("Hull")));
  const std::vector<int16_t> slots = {7,  3,  20, 1,  12, 5,  9, 18, 2,  14,
                                      11, 16, 4,  19, 6,  13, 8, 17, 10, 15};
  fixture.SetTrueHulls(11, slots);
  BuildShipList(11 + 1, kSortByHullId, kHullTech);
  EXPECT_EQ(Listed(), Hulls(slots.begin(), slots.end()));
}

TEST(SortedShipList, NamesCompareAsTheirWholeField) {
  // "Probe" filled with NUL bytes comes before "Probe" filled with blanks, which
  // comes before "Probe A": NUL (0) < blank (32) < 'A'.
  ShipListFixture fixture({Named("Probe A"), {"Probe", {}, false}, {"Probe", {}, true}});
  BuildShipList(kAllShipsItem, kSortByName, kHullTech);
  EXPECT_EQ(Listed(), (Hulls{3, 2, 1}));
}

TEST(SortedShipList, ACompleteTieGoesBeforeTheListedHull) {
  ShipListFixture fixture({Named("Twin"), Named("Twin"), Named("Twin")});
  BuildShipList(kAllShipsItem, kSortByName, kHullTech);
  EXPECT_EQ(Listed(), (Hulls{3, 2, 1}));
}

TEST(SortedShipList, TheTwoHundredFirstHullIsNotListed) {
  // Hull 201 would sort first by name, but the list is already full.
  std::vector<TestHull> hulls;
  for (int h = 1; h <= 200; ++h)
    hulls.push_back(Named("Hull " + std::to_string(1000 + h)));
  hulls.push_back(Named("Aardvark"));
  ShipListFixture fixture(hulls);
  BuildShipList(kAllShipsItem, kSortByName, kHullTech);
  ASSERT_EQ(ships.shipListCount, kMaxShipListLength);
  EXPECT_EQ(ships.shipList[1], 1);
  EXPECT_EQ(ships.shipList[200], 200);
}

TEST(SortedShipList, TrueHullNumbersOfNoHullAreSkipped) {
  ShipListFixture fixture({Named("One"), Named("Two")});
  fixture.SetTrueHulls(1, {2, 300, -1, 3, 1, 256});
  BuildShipList(1 + 1, kSortByHullId, kHullTech);
  EXPECT_EQ(Listed(), (Hulls{2, 1}));
}

}  // namespace
}  // namespace hullcat
