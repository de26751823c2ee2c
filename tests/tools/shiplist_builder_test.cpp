/*
 * Feeds small pipe-separated tables to BuildShipList and checks the binary records and names text
 * that come back, then the error text for tables it must refuse. SmallSources gives a complete
 * valid input, partly built by Rows. The first test reads the output at fixed byte offsets, so
 * record sizes and field order are checked along with the values. The second spoils one spot in a
 * fresh copy for each case, so its edits depend on the exact text that SmallSources returns.
 */
#include "lib/shiplist_builder.h"

#include <gtest/gtest.h>

#include "util/bytes.h"

namespace hullcat::tools {
namespace {

// Rows "1 | <prefix> 1 | <rest>" to "count | ...".
std::string Rows(int count, const std::string& prefix, const std::string& rest) {
  std::string out = "# a comment line\n\n";
  for (int i = 1; i <= count; ++i) {
    out += std::to_string(i) + " | " + prefix + " " + std::to_string(i) + " | " + rest + "\n";
  }
  return out;
}

// The smallest valid ship list: two hulls, every player builds hull 2 then hull 1.
ShipListSources SmallSources() {
  ShipListSources s;
  s.races = Rows(11, "The Race", "Racers | Racing");
  s.hulls =
      "1 | Hull One | H1 | 7 | 1 | 2 | 3 | 4 | 5 | 1 | 7 | 8 | 9 | 10 | 11 | 12 | 13\n"
      "2 | Hull Two | H2 | 8 | 10 | 20 | 30 | 40 | 50 | 2 | 70 | 9 | 90 | 0 | 0 | 1 | 130\n";
  s.engines = Rows(9, "Drive",
                   "Dr | 1 | 2 | 3 | 4 | 5 | 100 | 200 | 300 | 400 | 500 | 600 | "
                   "700 | 800 | 100000");
  s.beams = Rows(10, "Beam", "Bm | 1 | 2 | 3 | 4 | 5 | 6 | 7 | 8");
  s.torpedoes = Rows(10, "Torp", "Tp | 1 | 2 | 3 | 4 | 5 | 6 | 7 | 8 | 9");
  // Counting from 0, character 4 of this text is the first hull number of player 1 in "1 | 2 1".
  // The faulty truehull cases replace text from there.
  for (int p = 1; p <= 11; ++p)
    s.truehull += std::to_string(p) + " | 2 1\n";
  return s;
}

TEST(ShipListBuilder, WritesTheGameRecordLayouts) {
  ShipListFiles files;
  std::string error;
  ASSERT_TRUE(BuildShipList(SmallSources(), files, error)) << error;

  // A wrong size ends the test here, before the pointers below could read past the data. A hull
  // takes 60 bytes, so hull 2 begins at 60.
  ASSERT_EQ(files.hullspec.size(), 120u);
  const uint8_t* two = files.hullspec.data() + 60;
  EXPECT_EQ(std::string(two, two + 30), "Hull Two" + std::string(22, ' '));
  EXPECT_EQ(ReadI16(two + 30), 8);    // picture
  EXPECT_EQ(ReadI16(two + 32), 0);    // picture resource, set by the program
  EXPECT_EQ(ReadI16(two + 34), 10);   // tritanium
  EXPECT_EQ(ReadI16(two + 46), 70);   // mass
  EXPECT_EQ(ReadI16(two + 56), 1);    // beams
  EXPECT_EQ(ReadI16(two + 58), 130);  // money

  ASSERT_EQ(files.engspec.size(), 594u);
  // The nine fuel values are 32-bit and start at 30, which puts warp 9 at 30 + 8 * 4 = 62. Its
  // value of 100000 would not fit into 16 bits.
  const uint8_t* engine9 = files.engspec.data() + 8 * 66;
  EXPECT_EQ(std::string(engine9, engine9 + 7), "Drive 9");
  EXPECT_EQ(ReadI16(engine9 + 28), 5);       // tech
  EXPECT_EQ(ReadI32(engine9 + 30), 100);     // fuel at warp 1
  EXPECT_EQ(ReadI32(engine9 + 62), 100000);  // fuel at warp 9
  ASSERT_EQ(files.beamspec.size(), 360u);
  EXPECT_EQ(ReadI16(files.beamspec.data() + 36 + 34), 8);  // beam 2 damage
  ASSERT_EQ(files.torpspec.size(), 380u);
  EXPECT_EQ(ReadI16(files.torpspec.data() + 38 + 36), 9);  // torpedo 2 damage

  ASSERT_EQ(files.truehull.size(), 440u);
  // A player has 20 slots of 2 bytes, so player 2 starts at 40. The slots keep the order of the
  // row, hull 2 before hull 1, and the first unused slot is 0.
  EXPECT_EQ(ReadI16(files.truehull.data() + 40), 2);  // player 2 slot 1
  EXPECT_EQ(ReadI16(files.truehull.data() + 42), 1);
  EXPECT_EQ(ReadI16(files.truehull.data() + 44), 0);

  ASSERT_EQ(files.raceNm.size(), 682u);
  // Names are grouped by kind, not by race: 11 of 30 bytes, 11 of 20 from 330, and 11 of 12 from
  // 550, ending at 682.
  EXPECT_EQ(std::string(files.raceNm.begin() + 30, files.raceNm.begin() + 40), "The Race 2");
  EXPECT_EQ(std::string(files.raceNm.begin() + 330, files.raceNm.begin() + 336), "Racers");
  EXPECT_EQ(std::string(files.raceNm.begin() + 550, files.raceNm.begin() + 556), "Racing");

  EXPECT_NE(files.namesVn.find("[HULLS.SHORT]\r\nHull One = H1\r\nHull Two = H2\r\n"),
            std::string::npos);
  EXPECT_NE(files.namesVn.find("[ENGINES.SHORT]\r\nDrive 1 = Dr\r\n"), std::string::npos);
}

TEST(ShipListBuilder, RejectsFaultyTables) {
  struct Case {
    const char* what;
    void (*change)(ShipListSources&);
    const char* error;
  };
  const Case cases[] = {
      {"hull beyond the list", [](ShipListSources& s) { s.truehull.replace(4, 1, "3"); },
       "truehull: line 1: \"3\" is not a hull from 1 to 2"},
      {"hull twice in a row", [](ShipListSources& s) { s.truehull.replace(4, 3, "2 2"); },
       "truehull: line 1: hull 2 repeats"},
      {"21 hulls in a row",
       [](ShipListSources& s) {
         // This row also repeats hull 1, yet the expected error is the one about the count.
         s.truehull.replace(4, 3, "1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1");
       },
       "truehull: line 1: more than 20 hulls"},
      {"hull names differing in case only",
       [](ShipListSources& s) { s.hulls.replace(s.hulls.find("Hull Two"), 8, "HULL ONE"); },
       "hulls: line 2: name \"HULL ONE\" repeats"},
      {"31-character name", [](ShipListSources& s) { s.hulls.replace(4, 8, std::string(31, 'x')); },
       "hulls: line 1: name must have 1 to 30 characters"},
      {"name a names file cannot key", [](ShipListSources& s) { s.hulls.replace(4, 8, "A = B"); },
       "hulls: line 1: name \"A = B\" cannot be a names-file key"},
      {"tech above 10",
       [](ShipListSources& s) { s.hulls.replace(s.hulls.find("70 | 9 |"), 8, "70 | 11 |"); },
       "hulls: line 2: column 12: \"11\" is not a number from 1 to 10"},
      {"missing cell", [](ShipListSources& s) { s.hulls.replace(s.hulls.find(" | 13\n"), 5, ""); },
       "hulls: line 1: 16 cells, expected 17"},
      {"ten races", [](ShipListSources& s) { s.races.resize(s.races.rfind("\n11 |") + 1); },
       "races: expected 11 rows, got 10"},
      {"races out of order",
       [](ShipListSources& s) { s.races.replace(s.races.find("\n2 |") + 1, 1, "3"); },
       "races: line 4: expected number 2"},
  };
  for (const Case& c : cases) {
    ShipListSources sources = SmallSources();
    c.change(sources);
    ShipListFiles files;
    std::string error;
    EXPECT_FALSE(BuildShipList(sources, files, error)) << c.what;
    EXPECT_EQ(error, c.error) << c.what;
  }
}

}  // namespace
}  // namespace hullcat::tools
