/*
 * Checks that LoadRaceNames splits race.nm into long names, short names and adjectives for eleven
 * players. The file comes from the game directory or, failing that, from a stored resource, and
 * one that is too short gives empty names.
 */
#include "shiplist/race_names.h"

#include <gtest/gtest.h>

#include "shiplist/ship_list.h"
#include "shiplist/shiplist_state.h"
#include "support/resource_fixture.h"
#include "util/program_settings.h"

namespace hullcat {
namespace {

using test::Bytes;

// race.nm with "Long p", "Short p" and "Adj p" for every player p.
Bytes RaceFile() {
  Bytes longNames, shortNames, adjectives;
  for (int p = 1; p <= 11; ++p) {
    tools::PutField(longNames, "Long " + std::to_string(p), 30);
    tools::PutField(shortNames, "Short " + std::to_string(p), 20);
    tools::PutField(adjectives, "Adj " + std::to_string(p), 12);
  }
  // The file is grouped by kind of name and not by player: 11 * 30, 11 * 20 and 11 * 12 bytes, 682
  // in all.
  Bytes out = longNames;
  out.insert(out.end(), shortNames.begin(), shortNames.end());
  out.insert(out.end(), adjectives.begin(), adjectives.end());
  return out;
}

class RaceNamesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state_.Install({});
    settings.gameDirectory = state_.dir().MakeDir("GAME");
  }
  test::ResourceState state_;
};

TEST_F(RaceNamesTest, ThreeBlocksOfFields) {
  Bytes file = RaceFile();
  // Player 2's long name fills its whole field; player 3's ends at a NUL.
  std::string full = "A long name of thirty letters!";
  // Player 2's field starts at byte 30, and the text is exactly 30 characters, so no padding or
  // NUL marks its end.
  std::copy(full.begin(), full.end(), file.begin() + 30);
  // Player 3's field starts at byte 60; a NUL over the "n" of "Long 3" leaves "Lo".
  file[60 + 2] = 0;
  state_.dir().Write("GAME/race.nm", file);
  LoadRaceNames();
  EXPECT_EQ(ships.playerNames[1].longName, "Long 1");
  EXPECT_EQ(ships.playerNames[2].longName, full);
  EXPECT_EQ(ships.playerNames[3].longName, "Lo");
  EXPECT_EQ(ships.playerNames[11].longName, "Long 11");
  EXPECT_EQ(ships.playerNames[1].shortName, "Short 1");
  EXPECT_EQ(ships.playerNames[11].shortName, "Short 11");
  EXPECT_EQ(ships.playerNames[1].adjective, "Adj 1");
  EXPECT_EQ(ships.playerNames[11].adjective, "Adj 11");
}

TEST_F(RaceNamesTest, ShortFileGivesEmptyNames) {
  Bytes file = RaceFile();
  // Only the last byte of player 11's adjective is missing, yet the long names, all complete, must
  // be empty too.
  file.pop_back();
  state_.dir().Write("GAME/race.nm", file);
  LoadRaceNames();
  for (int p = 1; p <= 11; ++p) {
    EXPECT_EQ(ships.playerNames[p].longName, "") << p;
    EXPECT_EQ(ships.playerNames[p].adjective, "") << p;
  }
}

TEST_F(RaceNamesTest, BuiltInCopyWhenNoDirectoryHasTheFile) {
  // SetUp leaves the game directory empty, so the load has to turn to this resource.
  state_.Install({{527, tools::PackResource(RaceFile())}});
  LoadRaceNames();
  EXPECT_EQ(ships.playerNames[5].shortName, "Short 5");
}

}  // namespace
}  // namespace hullcat
