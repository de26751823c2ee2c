/*
 * Checks how several hulls are set side by side: which values of a row count as best, and which
 * rows and columns a comparison holds. BestValues is tested alone on plain numbers; the other
 * tests fill a ship list through the fixture, add functions or host options, and call CompareHulls
 * with hull numbers. Rendered flattens the result to one string per row, so that label, cells,
 * best marks and row maximum are compared together. The fixture must come before the assignments
 * and options, because it starts the shared state afresh.
 */
#include "shipview/hull_comparison.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/config_state.h"
#include "hullfunc/assignment_store.h"
#include "hullfunc/basic_functions.h"
#include "io/memory.h"
#include "support/hull_function_fixture.h"
#include "support/ship_list_fixture.h"

namespace hullcat {
namespace {

using test::ShipListFixture;

TEST(HullComparison, TheBestValueOfARow) {
  using B = std::vector<bool>;
  using V = std::vector<int32_t>;
  // The flags line up with the values by index. A mark needs a difference: when all values are
  // equal, which includes a row of one, nothing is marked, while equal winners in a mixed row are
  // all marked.
  struct Case {
    const char* what;
    V values;
    Judgement judgement;
    B best;
  };
  const Judgement more = Judgement::kMoreIsBetter, less = Judgement::kLessIsBetter;
  const Case cases[] = {
      {"the largest", {3, 9, 4}, more, {false, true, false}},
      {"the smallest", {3, 9, 4}, less, {true, false, false}},
      {"ties all marked", {9, 2, 9, 5}, more, {true, false, true, false}},
      {"ties of the smallest", {2, 2, 7, 5}, less, {true, true, false, false}},
      {"zero is the least", {0, 10, 3}, less, {true, false, false}},
      {"zero beats the negative", {-4, 0, -1}, more, {false, true, false}},
      {"the most negative is the least", {-4, 0, -1}, less, {true, false, false}},
      {"largest 16-bit figures", {32767, -32768}, more, {true, false}},
      {"a single hull", {7}, more, {false}},
      {"nothing differs", {5, 5, 5}, less, {false, false, false}},
      {"not judged", {1, 2}, Judgement::kNotJudged, {false, false}},
      {"no hulls", {}, more, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BestValues(c.values, c.judgement), c.best) << c.what;
}

// Each row as "label: text text ..." with a * after a best value and the largest
// of a figure row after a bar: "Crew: 350* 10 |350".
std::vector<std::string> Rendered(const HullComparison& c) {
  std::vector<std::string> out;
  for (const ComparisonRow& row : c.rows) {
    std::string line = row.label;
    // A heading such as "Resources:" has no cells and comes out as its bare label.
    for (const ComparisonCell& cell : row.cells)
      line += " " + cell.figure.text + (cell.best ? "*" : "");
    if (row.kind == ComparisonRowKind::kFigure) line += " |" + std::to_string(row.largest);
    out.push_back(line);
  }
  return out;
}

// Figures of a thousand and more bring out the thousands separators. Mass 1234 gives a mine hit of
// (10000 + 617) div 1235 = 8%.
const test::TestHull kCruiser = {"Nova Heavy Cruiser",
                                 {{kHullTritanium, 100},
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
// Brings the edge values: fields not given here, such as cargo and beams, show as 0, and the
// negative duranium shows as -5 kt and wins as the lower cost. Mass 99 gives a mine hit of (10000
// + 50) div 100 = 100%.
const test::TestHull kCarrier = {"Carrier",
                                 {{kHullTritanium, 100},
                                  {kHullDuranium, -5},
                                  {kHullFuel, 200},
                                  {kHullCrew, 10},
                                  {kHullEngines, 2},
                                  {kHullMass, 99},
                                  {kHullTech, 10},
                                  {kHullFighterBays, 6},
                                  {kHullMoney, 300}}};

TEST(HullComparison, ColumnsOfThePanelsFiguresWithoutAConfiguration) {
  ShipListFixture fixture({kCruiser, kCarrier});
  // Bit p of a mask stands for player p, so 0x0006 means players 1 and 2. The expected marks
  // follow from this setup: [G] for a hull function open to all players, [C] for one limited to
  // some, [S] for one given to single ships and [U] for the universal list.
  AddAssignment(1, FindBasicFunction("Tow"), kAllPlayers, 0, kAssignedToHull);
  AddAssignment(1, FindBasicFunction("Cloak"), 0x0006, 0, kAssignedToHull);
  AddAssignment(2, FindBasicFunction("Tow"), 0x0008, 0, kAssignedToShip);
  AddAssignment(2, FindBasicFunction("Cloak"), 0x0010, 0, kAssignedToHull);
  AddAssignment(2, FindBasicFunction("Cloak"), 0x0020, 0, kAssignedToShip);
  AddAssignment(kUniversalList, FindBasicFunction("Alchemy"), kAllPlayers, 0, kUniversal);
  // Numbers of no hull are left out.
  const std::vector<int> hulls = {1, 0, 2, 3};
  const HullComparison c = CompareHulls(hulls);
  // Both columns must exist before they are indexed below. The remaining hulls keep the order in
  // which they were asked for.
  ASSERT_EQ(c.hulls.size(), 2u);
  EXPECT_EQ(c.hulls[0].name, "Nova Heavy Cruiser");
  EXPECT_EQ(c.hulls[1].name, "Carrier");
  using V = std::vector<std::string>;
  // Without a configuration the priority points follow from the mass: build is mass div 50 rounded
  // up, 25 for 1234 and 2 for 99; kill is mass div 100 plus 1, so 13 and 1. These rows are not
  // judged, hence no star although the values differ.
  EXPECT_EQ(Rendered(c), (V{
                             "Mass: 1,234 kt 99 kt |1234",  // not judged
                             "Engines: 2 2 |2",             // nothing differs
                             "Tech: 7 10 |10",              // not judged
                             "Crew: 350* 10 |350",
                             "Cargo: 1,500 kt* 0 kt |1500",
                             "Fuel: 2,000 kt* 200 kt |2000",
                             "Beams: 4* 0 |4",
                             "Torp launchers: 2* 0 |2",
                             "Fighter bays: 0 6* |6",
                             "Mine Hit: 8% damage* 100% damage |100",  // less is better
                             "Resources:",
                             "Money: 1,200 mc 300 mc* |1200",
                             "Tritanium: 100 kt 100 kt |100",
                             "Duranium: 50 kt -5 kt* |50",
                             "Molybdenum: 3,000 kt 0 kt* |3000",
                             "PBPs:",
                             "Build: 25 2 |25",
                             "Kill: 13 1 |13",
                             "Scrap: 1 1 |1",
                             "Special functions:",
                             // In the function screen's order; the second hull's
                             // cloak for single ships of player 5 and for player 4.
                             "Cloaking Device [C] [S] [C]",
                             "Tractor Beam [G] [S]",
                             "Alchemy: 9 Supplies -> 1 Tri + 1 Dur + 1 Mol [U] [U]",
                         }));
}

TEST(HullComparison, TheConfigurationBringsFuelBurnAndTakesPriorityPoints) {
  ShipListFixture fixture({kCruiser, kCarrier});
  test::SetPHostOption("fuelusageperturnfor100kt", 5);
  test::SetPHostOption("fuelusageperfightfor100kt", 10);
  const std::string pal = "PAL";
  // The option is stored as a length byte followed by its characters, here 3 and then PAL. With
  // this queue the PBPs heading and its three rows disappear.
  config.phostConfig[kBuildQueueOffset] = static_cast<uint8_t>(pal.size());
  std::copy(pal.begin(), pal.end(), config.phostConfig + kBuildQueueOffset + 1);
  // The carrier comes first here, so the columns are the other way round than in the test above.
  const std::vector<int> hulls = {2, 1};
  const std::vector<std::string> rows = Rendered(CompareHulls(hulls));
  const std::vector<std::string> expectedTail = {
      "Fuel burn: 5 kt/turn* 62 kt/turn |62",  // (99 x 5 + 99) div 100
      " 10 kt/fight* 124 kt/fight |124",       // a second row without its own label
      "Resources:",
      "Money: 300 mc* 1,200 mc |1200",
      "Tritanium: 100 kt 100 kt |100",
      "Duranium: -5 kt* 50 kt |50",
      "Molybdenum: 0 kt* 3,000 kt |3000",
      "Special functions:",
      "none"};
  // Stops here if there are too few rows, since stepping back from the end by the tail's length
  // would leave the vector.
  ASSERT_GE(rows.size(), expectedTail.size());
  EXPECT_EQ(
      std::vector<std::string>(rows.end() - static_cast<long>(expectedTail.size()), rows.end()),
      expectedTail);
}

TEST(HullComparison, NoRoomForTheFunctionsIsSaid) {
  ShipListFixture fixture({kCruiser, kCarrier});
  AddAssignment(1, FindBasicFunction("Tow"), kAllPlayers, 0, kAssignedToHull);
  const std::vector<int> hulls = {1, 2};
  // The limit equals what is already in use, leaving no room for more. It is set after the hulls
  // and the assignment, so that only the comparison runs into it.
  SetHeapLimit(HeapBytesInUse());
  const std::vector<std::string> rows = Rendered(CompareHulls(hulls));
  // The heading stays and this note replaces the function rows, which keeps the case apart from
  // "none", the row for hulls without functions.
  EXPECT_EQ(rows.back(), "(left out: not enough memory)");
  EXPECT_EQ(rows[rows.size() - 2], "Special functions:");
}

TEST(HullComparison, NoHullsNoRows) {
  ShipListFixture fixture({kCruiser});
  // An empty request gives no rows, not even headings. With one hull loaded, 0 and 5 name no hull
  // and give no columns.
  const std::vector<int> none = {}, noHull = {0, 5};
  EXPECT_TRUE(CompareHulls(none).rows.empty());
  EXPECT_TRUE(CompareHulls(noHull).hulls.empty());
}

}  // namespace
}  // namespace hullcat
