// The built-in ship list as the program sees it: the files mkshiplist made, packed
// into the build's HULLCAT.RES and read through the program's own readers.
#include <gtest/gtest.h>

#include <set>

#include "io/io_state.h"
#include "io/resource_file.h"
#include "platform/host/dos_files.h"
#include "shiplist/component_files.h"
#include "shiplist/component_specs.h"
#include "shiplist/hull_file.h"
#include "shiplist/race_names.h"
#include "shiplist/ship_list.h"
#include "shiplist/shiplist_state.h"
#include "shiplist/short_names.h"
#include "support/resource_fixture.h"
#include "util/program_settings.h"

namespace hullcat {
namespace {

// Loads the built-in list anew for each test. The tests then look at the global ships state, where
// players, hulls and components count from 1 but the rows of trueHulls from 0.
class BuiltinShipListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both directories are the same empty one, so no ship list file on disk can take the place of
    // the built-in one.
    settings.gameDirectory = state_.dir().MakeDir("EMPTY");
    settings.programDirectory = settings.gameDirectory;
    io.theResources = ResourceFile::Open(
        new FileStream(std::string(HULLCAT_BUILD_DIR) + "/HULLCAT.RES", platform::kOpenReadOnly));
    // A failed assertion here leaves SetUp and gtest skips the test's body, so the loaders do not
    // run without a resource file.
    ASSERT_NE(io.theResources, nullptr);
    LoadRaceNames();
    LoadHullSpecs();
    // Needs the hull specs loaded just before. LoadComponentSpecs also reads truehull.dat, from
    // which the builders' rows come.
    ClassifyHulls();
    LoadComponentSpecs();
  }
  void TearDown() override { FreeHullSpecs(); }
  test::ResourceState state_;
};

TEST_F(BuiltinShipListTest, RacesHaveDistinctNames) {
  std::set<std::string> seen;
  for (int p = 1; p <= kPlayerCount; ++p) {
    const PlayerNames& n = ships.playerNames[p];
    EXPECT_FALSE(n.longName.empty() || n.shortName.empty() || n.adjective.empty()) << p;
    // Long names and adjectives go into one set, so an adjective equal to another race's long name
    // fails as well. Short names only have to be there.
    EXPECT_TRUE(seen.insert(n.longName).second) << n.longName;
    EXPECT_TRUE(seen.insert(n.adjective).second) << n.adjective;
  }
}

TEST_F(BuiltinShipListTest, HullsAndComponents) {
  ASSERT_EQ(ships.hullCount, 105);
  std::set<int> classes;
  for (int h = 1; h <= ships.hullCount; ++h) {
    const HullSpec& hull = ships.hullSpecs[h];
    EXPECT_FALSE(hull.Name().empty()) << h;
    EXPECT_GE(hull.Field(kHullTech), 1) << h;
    EXPECT_LE(hull.Field(kHullTech), 10) << h;
    EXPECT_GE(hull.Field(kHullEngines), 1) << h;
    EXPECT_GT(hull.Field(kHullMass), 0) << h;
    // Pictures follow the hull number except for the last two hulls: hull 104 has picture 152 and
    // so resource 1152, hull 105 has 153 and 1153.
    int16_t expectedPicture = h == 104 ? 152 : h == 105 ? 153 : static_cast<int16_t>(h);
    EXPECT_EQ(hull.Field(kHullPictureNumber), expectedPicture) << h;
    EXPECT_EQ(hull.Field(kHullPictureResource), expectedPicture + 1000) << h;
    classes.insert(ships.hullClass[h]);
  }
  // Comparing the whole set asks for at least one hull in each class and for no class outside 0 to
  // 3.
  EXPECT_EQ(classes, (std::set<int>{0, 1, 2, 3}));
  for (int kind : {kComponentBeam, kComponentTorpedo, kComponentEngine}) {
    // A new set for each kind: names must differ within a kind, while a beam and a torpedo may
    // share one.
    std::set<std::string> names;
    for (int i = 1; i <= ShortNameItemCount(kind); ++i) {
      EXPECT_TRUE(names.insert(ComponentName(kind, i)).second) << kind << " " << i;
      EXPECT_FALSE(ComponentName(kind, i).empty()) << kind << " " << i;
    }
  }
}

TEST_F(BuiltinShipListTest, TrueHullRowsNameHullsOfTheList) {
  // One more than the hulls, so that a hull number is the index itself; entry 0 stays unused.
  std::vector<int> builders(static_cast<size_t>(ships.hullCount) + 1, 0);
  for (int p = 0; p < kPlayerCount; ++p) {
    std::set<int> row;
    bool ended = false;
    for (int16_t hull : ships.trueHulls[p]) {
      // The loop goes on after an empty slot to catch gaps: in a row 5, 0, 7 the zero sets the
      // flag and the 7 then fails.
      if (hull == 0) {
        ended = true;
        continue;
      }
      EXPECT_FALSE(ended) << "player " << p + 1 << ": a hull after an empty slot";
      // An assertion that ends the test, because the number is used as an index into builders
      // below.
      ASSERT_TRUE(IsValidHull(hull)) << "player " << p + 1 << ": hull " << hull;
      EXPECT_TRUE(row.insert(hull).second) << "player " << p + 1 << ": hull " << hull;
      ++builders[static_cast<size_t>(hull)];
    }
    EXPECT_GE(row.size(), 8u) << "player " << p + 1;
  }
  int shared = 0, unbuilt = 0;
  for (int h = 1; h <= ships.hullCount; ++h) {
    // Each row counts a hull once when the checks above hold, so the figure is the number of
    // players who build it. Hulls with none are seen only in the list of all ships.
    if (builders[static_cast<size_t>(h)] > 1) ++shared;
    if (builders[static_cast<size_t>(h)] == 0) ++unbuilt;
  }
  EXPECT_GE(shared, 3);
  EXPECT_GE(unbuilt, 1);
  EXPECT_LE(unbuilt, 5);
}

// The hulls that the built-in hull functions single out look the part.
TEST_F(BuiltinShipListTest, SpecialHullsFitTheirFunctions) {
  auto field = [](int hull, int offset) { return ships.hullSpecs[hull].Field(offset); };
  for (int hull : {97, 104, 105}) {  // refineries and the alchemy ship carry cargo, no guns
    EXPECT_EQ(ships.hullClass[hull], 0) << hull;
    EXPECT_GE(field(hull, kHullCargo), 500) << hull;
  }
  for (int hull : {51, 56, 77, 87}) {  // jumps and tunnels cost fuel
    EXPECT_GE(field(hull, kHullFuel), 400) << hull;
  }
  for (int hull : {39, 41}) {  // glory devices go on small, cheap ships
    EXPECT_LE(field(hull, kHullMass), 150) << hull;
  }
  EXPECT_GE(field(69, kHullCargo), 300);  // assault troops
  EXPECT_GE(field(42, kHullCargo), 500);  // colonists to play
}

// The tables' rows arrive as the records' fields: the last row of each table in
// every column (data/shiplist/engines.txt, beams.txt, torpedoes.txt).
TEST_F(BuiltinShipListTest, ComponentFiguresAreTheTablesRows) {
  EXPECT_EQ(EngineFiguresOf(9),
            (EngineFigures{"Zenith Drive",
                           {260, 8, 24, 28},
                           10,
                           {115, 400, 855, 1480, 2275, 3240, 4375, 5680, 7155}}));
  EXPECT_EQ(BeamFiguresOf(10), (BeamFigures{"Aurora Beam", {93, 3, 11, 17}, 6, 10, 41, 53}));
  EXPECT_EQ(TorpedoFiguresOf(10),
            (TorpedoFigures{"Sunbreaker Torpedo", 61, {128, 4, 8, 14}, 8, 10, 61, 67}));
  // Kept to 16 bits, this figure would come out as 31166 (1604030 - 24 * 65536).
  EXPECT_EQ(EngineFiguresOf(1).fuelUse[8], 1604030u);  // above 16 bits
}

TEST_F(BuiltinShipListTest, ShippedNamesFileNamesEveryItem) {
  // Set only after SetUp has loaded the list from the resources; names.vn is read as a plain file
  // from the build directory.
  settings.programDirectory = std::string(HULLCAT_BUILD_DIR) + "/";
  ShortNameMarks marks;
  ReadNamesFile("names.vn", marks);
  for (int kind : {kComponentBeam, kComponentTorpedo, kComponentEngine, kComponentHull}) {
    for (int i = 1; i <= ShortNameItemCount(kind); ++i) {
      // An item must be marked as assigned by the file itself, since a short name that is merely
      // not empty would not show where it came from.
      EXPECT_TRUE(marks.assignedMarks.Contains(kind, i)) << kind << " " << i;
      EXPECT_FALSE(marks.numberMarks.Contains(kind, i)) << kind << " " << i;
      EXPECT_FALSE(ShortName(kind, i).empty()) << kind << " " << i;
    }
  }
}

}  // namespace
}  // namespace hullcat
