/*
 * Checks how short names are chosen for hulls, beams, torpedoes and engines. LoadShortNames takes
 * names.usr from the game directory and names.vn from the program directory, matches their keys by
 * number or by full name, and falls back on the item's own name cut to a width. Hulls and
 * components must be loaded before it, since the keys are matched against their names and the hull
 * count.
 */
#include "shiplist/short_names.h"

#include <gtest/gtest.h>

#include "shiplist/component_files.h"
#include "shiplist/hull_file.h"
#include "shiplist/ship_list.h"
#include "support/fresh_state.h"
#include "support/resource_fixture.h"
#include "support/shiplist_bytes.h"
#include "util/program_settings.h"

namespace hullcat {
namespace {

// 16 hulls: 3 has a long name, 4 and 5 share one, 15 is "Big Cruiser", 16 is
// called "99" (above the hull count, so only a name key can reach it).
std::vector<std::string> HullNames() {
  std::vector<std::string> names;
  for (int h = 1; h <= 16; ++h)
    names.push_back("Hull " + std::to_string(h));
  // The vector counts from 0, so index 2 is hull 3.
  names[2] = "A Very Long Hull Name Indeed";
  names[3] = names[4] = "Twin Hull";
  names[14] = "Big Cruiser";
  names[15] = "99";
  return names;
}

class ShortNamesTest : public test::FreshStateTest {
 protected:
  void SetUp() override {
    FreshStateTest::SetUp();
    state_.Install({});
    settings.gameDirectory = state_.dir().MakeDir("GAME");
    settings.programDirectory = state_.dir().MakeDir("PROG");
    Write("GAME/hullspec.dat", test::HullFileOf(HullNames()));
    Write("GAME/beamspec.dat", test::ComponentFileOf({"Beam One", "Heavy Beam"}, 10, 36));
    Write("GAME/torpspec.dat", test::ComponentFileOf({"Torp One"}, 10, 38));
    Write("GAME/engspec.dat", test::ComponentFileOf({"Engine One", "Engine Two"}, 9, 66));
    // A full-sized table with every slot empty; these tests use no true hulls.
    Write("GAME/truehull.dat", std::string(440, '\0'));
    // Both loads come before any LoadShortNames call, which needs the full names and counts they
    // provide.
    LoadHullSpecs();
    LoadComponentSpecs();
  }
  void Write(const std::string& name, const test::Bytes& bytes) { state_.dir().Write(name, bytes); }
  void Write(const std::string& name, const std::string& text) { state_.dir().Write(name, text); }
  test::ResourceState state_;
};

// The order of choice is a numeric key in names.usr, a numeric key in names.vn, a name key in
// names.usr, a name key in names.vn, then the item's own name. So "Big Cruiser = A" followed by
// "15 = B" gives B, though the name key came first. Widths are 13 for hulls, 3 for beams and
// torpedoes and 5 for engines: "Big Cruiser XL" becomes "Big Cruiser X" and "Warpcore" becomes
// "Warpc".
TEST_F(ShortNamesTest, Precedence) {
  struct Case {
    const char* usr;  // names.usr in the game directory
    const char* vn;   // names.vn in the program directory
    int kind;
    int index;
    const char* expected;
  };
  // With 16 hulls, the key 99 is out of range and is taken as a name, which hull 16 has. -5 and 0
  // are taken as names too, but match no hull, so hull 5 keeps its own. The key $0F is hexadecimal
  // for 15.
  const Case cases[] = {
      // A numeric value is cut to 13; names.usr before names.vn.
      {"[HULLS.SHORT]\n15 = Big Cruiser XL\n", "[HULLS.SHORT]\n15 = Other\n", kComponentHull, 15,
       "Big Cruiser X"},
      // Numeric beats name-keyed, whichever file holds which.
      {"[HULLS.SHORT]\nBig Cruiser = ByName\n", "[HULLS.SHORT]\n15 = ByNumber\n", kComponentHull,
       15, "ByNumber"},
      {"[HULLS.SHORT]\n15 = ByNumber\n", "[HULLS.SHORT]\nBig Cruiser = ByName\n", kComponentHull,
       15, "ByNumber"},
      {"[HULLS.SHORT]\nBig Cruiser = A\n15 = B\n", "", kComponentHull, 15, "B"},
      // Among name keys and among numeric keys the first one wins.
      {"[HULLS.SHORT]\nBig Cruiser = First\n", "[HULLS.SHORT]\nbig cruiser = Second\n",
       kComponentHull, 15, "First"},
      {"[HULLS.SHORT]\n15 = First\n15 = Second\n", "", kComponentHull, 15, "First"},
      // Header case, index forms, blanks around key and value.
      {"[hulls.short]\n15 = Lower\n", "", kComponentHull, 15, "Lower"},
      {"[HULLS.SHORT]\n$0F = Hex\n", "", kComponentHull, 15, "Hex"},
      {"[HULLS.SHORT]\n+15 = Plus\n", "", kComponentHull, 15, "Plus"},
      {"  [HULLS.SHORT]  \n   15   =   Spaced Out  \n", "", kComponentHull, 15, "Spaced Out"},
      {"[HULLS.SHORT]\nBIG CRUISER = Upper Key\n", "", kComponentHull, 15, "Upper Key"},
      // Keys outside 1..hullCount are names.
      {"[HULLS.SHORT]\n99 = Named 99\n", "", kComponentHull, 16, "Named 99"},
      {"[HULLS.SHORT]\n-5 = Neg\n0 = Zero\n", "", kComponentHull, 5, "Twin Hull"},
      {"[HULLS.SHORT]\nTwin Hull = Twins\n", "", kComponentHull, 4, "Twins"},
      {"[HULLS.SHORT]\nTwin Hull = Twins\n", "", kComponentHull, 5, "Twins"},
      // Lines that are ignored.
      {"15 = Before Any Header\n[HULLS.SHORT]\n", "", kComponentHull, 15, "Big Cruiser"},
      {"[OTHER]\n15 = Other Section\n", "", kComponentHull, 15, "Big Cruiser"},
      {"[HULLS.SHORT]\n; 15 = Comment\n15 Missing Equals\n", "", kComponentHull, 15, "Big Cruiser"},
      {"[HULLS.SHORT]\n[OTHER]\n15 = After Other\n", "", kComponentHull, 15, "Big Cruiser"},
      // Own names, cut to the width, where no file names the item.
      {"", "", kComponentHull, 3, "A Very Long H"},
      {"", "", kComponentBeam, 2, "Hea"},
      {"", "", kComponentEngine, 1, "Engin"},
      // The component sections and their widths.
      {"[BEAMS.SHORT]\n1 = Laserish\n", "", kComponentBeam, 1, "Las"},
      {"[TORPS.SHORT]\nTorp One = Tp1x\n", "", kComponentTorpedo, 1, "Tp1"},
      {"[ENGINES.SHORT]\n2 = Warpcore\n", "", kComponentEngine, 2, "Warpc"},
      {"[ENGINES.SHORT]\n10 = Beyond\n", "", kComponentEngine, 9, ""},
      {"\r\n[BEAMS.SHORT]\r\n2 = HB\r\n\x1a[HULLS.SHORT]\n15 = After End\n", "", kComponentBeam, 2,
       "HB"},
  };
  for (const Case& c : cases) {
    // Both files are written for every case, even when empty, so no text is left over from the
    // case before.
    Write("GAME/names.usr", std::string(c.usr));
    Write("PROG/names.vn", std::string(c.vn));
    // Each load has to start afresh: cases that expect hull 15's own name follow others that gave
    // it a different one.
    LoadShortNames();
    EXPECT_EQ(ShortName(c.kind, c.index), c.expected) << "names.usr:\n"
                                                      << c.usr << "names.vn:\n"
                                                      << c.vn;
  }
  EXPECT_EQ(HullShortName(0), "custom");
  // The last case has "15 = After End" behind a 0x1A byte. That byte ends the text, so the line
  // must have no effect.
  EXPECT_EQ(HullShortName(15), "Big Cruiser");  // the last case named no hull
}

// Neither names file exists here, and the load must still succeed.
TEST_F(ShortNamesTest, MissingFilesGiveOwnNames) {
  LoadShortNames();
  EXPECT_EQ(ShortName(kComponentHull, 15), "Big Cruiser");
  EXPECT_EQ(ShortName(kComponentTorpedo, 1), "Tor");
  // Numbers past the last item, 11 of 10 torpedoes and 17 of 16 hulls, give an empty name.
  EXPECT_EQ(ShortName(kComponentTorpedo, 11), "");
  EXPECT_EQ(ShortName(kComponentHull, 17), "");
}

// Calls the reader for one file directly to see its marks. Each item that gets a name is in
// assignedMarks, but only one reached by a numeric key is in numberMarks too. The two sets tell
// apart the kinds of key that Precedence ranks.
TEST_F(ShortNamesTest, ReadNamesFileRecordsWhichItemsItNamed) {
  Write("PROG/names.vn", std::string("[HULLS.SHORT]\n15 = Number\nTwin Hull = Name\n"));
  ShortNameMarks marks;
  ReadNamesFile("names.vn", marks);
  EXPECT_TRUE(marks.numberMarks.Contains(kComponentHull, 15));
  EXPECT_TRUE(marks.assignedMarks.Contains(kComponentHull, 15));
  EXPECT_FALSE(marks.numberMarks.Contains(kComponentHull, 4));
  EXPECT_TRUE(marks.assignedMarks.Contains(kComponentHull, 4));
  // One name key marks every hull of that name, here both 4 and 5.
  EXPECT_TRUE(marks.assignedMarks.Contains(kComponentHull, 5));
  // Marks are kept by kind, so hull 15 does not mark beam 15.
  EXPECT_FALSE(marks.assignedMarks.Contains(kComponentBeam, 15));
  EXPECT_FALSE(marks.assignedMarks.Contains(kComponentHull, 1));
}

}  // namespace
}  // namespace hullcat
