/*
 * Checks the parsers for the values of a definition line: keywords, hull lists, player or race
 * lists, and level ranges. They turn text into a hull set or bit masks and leave the assignment
 * lists alone. Bad items are mostly skipped without an error; only the level parser reports
 * whether it accepted its text.
 */
#include "hullfunc/definition_values.h"

#include <gtest/gtest.h>

#include <vector>

#include "shiplist/ship_list.h"
#include "shiplist/shiplist_state.h"
#include "support/hull_function_fixture.h"

namespace hullcat {
namespace {

TEST(DefinitionValues, KeywordMatches) {
  struct Case {
    const char* text;
    const char* keyword;
    bool matches;
  };
  const Case cases[] = {
      {"Hull", "Hull", true},
      {"hull", "Hull", true},
      {"Hulls", "Hull", true},
      {"HULL", "Hull", true},
      {"HullFunc", "Hull", false},
      {"Hull2", "Hull", false},
      {"Hul", "Hull", false},
      {"Hull", "", false},
      {"", "", false},
      {"Hull_", "Hull", false},
      {"Ship", "Ship", true},
      {"ShipList", "Ship", false},
      {"ships", "Ship", true},
      {"AssignTo", "AssignTo", true},
      {"assigntoo", "AssignTo", true},
      {"Hull s", "Hull", false},
  };
  // The text must begin with the keyword, ignoring case, and may have one more letter. So "Hulls"
  // passes, while "HullFunc" and "Hull2" do not. An empty keyword matches nothing.
  for (const Case& c : cases) {
    EXPECT_EQ(KeywordMatches(c.text, c.keyword), c.matches) << c.text << " / " << c.keyword;
  }
}

std::vector<int> Selected(const HullSelection& s) {
  std::vector<int> hulls;
  // The bit index is the hull number itself, so the result comes out in ascending order.
  for (size_t h = 0; h < s.size(); ++h) {
    if (s.test(h)) hulls.push_back(static_cast<int>(h));
  }
  return hulls;
}

TEST(DefinitionValues, HullLists) {
  // The position in this list gives the hull number, starting at 1.
  test::HullFunctionFixture store({"Small Freighter", "Merlin Class Alchemy Ship",
                                   "Medium Deep Space", "Mercury Class", "Outrider", "Nocturne",
                                   "Large Freighter", "Scout", "Emerald"});
  struct Case {
    const char* value;
    std::vector<int> hulls;
  };
  const std::vector<int> all{1, 2, 3, 4, 5, 6, 7, 8, 9};
  const Case cases[] = {
      {"1, 5-7, *", all},
      {"*", all},
      {"8-3", {}},
      {"300", {}},
      {"0", {}},
      {"3", {3}},
      {" 2 , 4 ", {2, 4}},
      {"1 - 3", {1, 2, 3}},
      {"5-7", {5, 6, 7}},
      {"7x", {7}},
      {"8-12", {}},  // a range that leaves the list selects nothing
      {"4-", {}},
      {"mer", {2}},  // the first name that starts with MER
      {"MERC", {4}},
      {"freighter", {}},  // names match at their start only
      {"Large Freighter extra", {}},
      {"Scout, 9", {8, 9}},
      {"5,", {5}},  // an empty item selects no hull
      {"", {}},
      {"-3", {}},
  };
  UpperHullNames names;
  // Items are split at commas and their hulls united. Ranges are not clipped: with nine hulls
  // "8-12" selects nothing, as does the reversed "8-3". Text that is no number selects the first
  // hull whose name starts with it.
  for (const Case& c : cases)
    EXPECT_EQ(Selected(ParseHullList(c.value, names)), c.hulls) << c.value;
}

TEST(DefinitionValues, PlayerAndRaceLists) {
  test::HullFunctionFixture store(1);
  struct Case {
    const char* value;
    bool races;
    uint16_t add, remove;
  };
  // Players 1 and 2 play race 2, player 3 race 3, the others their own.
  ships.playerRaceMap[1] = 2;
  const Case cases[] = {
      {"*", false, 0x0FFE, 0},
      {"+", false, 0x0FFE, 0},
      {"-", false, 0, 0x0FFE},
      {"* -5", false, 0x0FDE, 0x0020},
      {"5", false, 0x0020, 0},
      {"1  3", false, 0x000A, 0},
      {"- 4", false, 0x0010, 0x0FEE},
      {"12 0 x 3x", false, 0, 0},  // outside 1 to 11, or no number
      {"-12", false, 0, 0},
      {"11", false, 0x0800, 0},
      {"2", true, 0x0006, 0},
      {"* -2", true, 0x0FF8, 0x0006},
      {"1", true, 0, 0},  // nobody plays race 1
      {"3 -3", true, 0, 0x0008},
      {"", false, 0, 0},
  };
  // Items apply from left to right, and each moves its players from one mask to the other, so the
  // two do not overlap. "- 4" first removes 0x0FFE, then takes 0x0010 out of that and adds it,
  // leaving 0x0FEE to remove. With "3 -3" the later item wins.
  for (const Case& c : cases) {
    PlayerChange change = ParsePlayerList(c.value, c.races);
    EXPECT_EQ(change.add, c.add) << c.value << (c.races ? " (races)" : "");
    EXPECT_EQ(change.remove, c.remove) << c.value << (c.races ? " (races)" : "");
  }
}

TEST(DefinitionValues, Levels) {
  struct Case {
    const char* value;
    bool accepted;
    uint16_t mask;
  };
  const Case cases[] = {
      {"2-4", true, 0x001C}, {"1 - 3", true, 0x000E}, {"3", true, 0x07F8},   {"3-3", true, 0x0008},
      {"0", true, 0x07FF},   {"10", true, 0x0400},    {"4-2", true, 0x0000}, {"3-x", true, 0x07F8},
      {"3-", true, 0x07F8},  {"2-99", true, 0x07FC},  {"11", false, 0x1234}, {"x", false, 0x1234},
      {"-1", false, 0x1234}, {"", false, 0x1234},     {"2x", false, 0x1234},
  };
  for (const Case& c : cases) {
    // A preset value shows that rejected text leaves the mask untouched.
    uint16_t mask = 0x1234;
    // A single level means that level and higher: "3" sets bits 3 to 10, 0x07F8, while "3-3" sets
    // bit 3 alone. An unreadable upper end counts as open, one above 10 is cut, and a reversed
    // range is accepted with an empty mask.
    EXPECT_EQ(ParseLevels(c.value, mask), c.accepted) << c.value;
    EXPECT_EQ(mask, c.mask) << c.value;
  }
}

}  // namespace
}  // namespace hullcat
