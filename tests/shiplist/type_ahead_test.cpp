#include "shiplist/type_ahead.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shiplist/shiplist_state.h"
#include "shiplist/sorted_ship_list.h"
#include "support/ship_list_fixture.h"

namespace hullcat {
namespace {

using test::ShipListFixture;

// Listed by hull id, so position k is hull k.
class TypeAheadTest : public ::testing::Test {
 protected:
  TypeAheadTest()
      : fixture_({{"Alpha"}, {"Merlin"}, {"meteor"}, {"Eagle"}, {"Mega Freighter"}, {"Moth"}}) {
    BuildShipList(kAllShipsItem, kSortByHullId, 0);
  }
  ShipListFixture fixture_;
};

TEST_F(TypeAheadTest, TypingNarrowsTheMatch) {
  struct Step {
    char key;  // 0: Backspace
    int current;
    int found;  // 0: no match
    const char* textAfter;
  };
  // From hull 1: m finds Merlin, e keeps it (ME), t moves on to meteor (MET), z
  // matches nothing and is dropped, e matches meteor (METE) where it stands.
  const std::vector<Step> steps = {
      {'m', 1, 2, "M"},   {'e', 2, 2, "ME"},   {'t', 2, 3, "MET"},
      {'z', 3, 0, "MET"}, {'e', 3, 3, "METE"},
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    const Step& s = steps[i];
    const int found = i == 0 ? TypeAheadBegin(s.key, s.current) : TypeAheadExtend(s.key, s.current);
    EXPECT_EQ(found, s.found) << "step " << i << " key " << s.key;
    EXPECT_EQ(ships.searchText, s.textAfter) << "step " << i;
  }
  EXPECT_TRUE(TypeAheadBackspace());
  EXPECT_EQ(ships.searchText, "MET");
}

TEST_F(TypeAheadTest, SearchFromAPosition) {
  struct Case {
    const char* text;
    int start, current;
    int found;
  };
  const std::vector<Case> cases = {
      {"ME", 3, 2, 3},  // the next match after Merlin (Ctrl-J): meteor
      {"ME", 4, 3, 5},  // after meteor: Mega Freighter
      {"ME", 6, 5, 2},  // after Mega, wrapping round to Merlin
      {"MO", 7, 6, 0},  // the only match is the current hull: not found again
      {"MO", 6, 6, 6},  // the current hull is tested where the search starts
      {"E", 9, 1, 4},   // a start beyond the list begins at 1
      {"MEGA F", 1, 1, 5}, {"MEGA FREIGHTER ", 1, 1, 0},  // names are compared trimmed
      {"Q", 1, 1, 0},      {"", 1, 1, 0},
      {"A", 2, 0, 1},  // a current item outside the list still ends the round
  };
  for (const Case& c : cases) {
    ships.searchText = c.text;
    EXPECT_EQ(TypeAheadSearch(c.start, c.current), c.found)
        << '"' << c.text << "\" from " << c.start << ", current " << c.current;
  }
}

TEST_F(TypeAheadTest, TheTextKeepsFiftyCharacters) {
  TypeAheadBegin('m', 1);
  for (int i = 0; i < 60; ++i)
    TypeAheadExtend('x', 2);
  EXPECT_EQ(ships.searchText, "M");  // no name continues with X
  ships.searchText = std::string(kMaxSearchText, 'M');
  EXPECT_EQ(TypeAheadExtend('e', 2), 0);
  EXPECT_EQ(ships.searchText.size(), kMaxSearchText);
  ships.searchText = "M";
  EXPECT_FALSE(TypeAheadBackspace());
  EXPECT_FALSE(TypeAheadBackspace());
  EXPECT_EQ(ships.searchText, "");
}

TEST(TypeAhead, AnEmptyListMatchesNothing) {
  ShipListFixture fixture({{"Alpha"}});
  BuildShipList(1 + 1, kSortByName, 0);
  EXPECT_EQ(TypeAheadBegin('a', 1), 0);
}

}  // namespace
}  // namespace hullcat
