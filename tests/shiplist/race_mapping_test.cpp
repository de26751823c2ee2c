/*
 * Checks how LoadRaceMapping fills playerRaceMap and hostType from friday.dat. A file of at least
 * 22 bytes in the game directory sets the mapping and the host type kHostSRace; otherwise each
 * player keeps the race of the same number and the host is kHostPlain.
 */
#include "shiplist/race_mapping.h"

#include <gtest/gtest.h>

#include "shiplist/ship_list.h"
#include "shiplist/shiplist_state.h"
#include "support/resource_fixture.h"
#include "util/program_settings.h"

namespace hullcat {
namespace {

using test::Bytes;

// friday.dat giving player p the race 12 - p, cut or padded to `bytes`.
Bytes FridayFile(size_t bytes) {
  Bytes out;
  for (int p = 1; p <= 11; ++p)
    tools::PutI16(out, static_cast<int16_t>(12 - p));
  // Eleven 16-bit entries make 22 bytes; 21 cuts the last one in half, and 30 adds filler that
  // must not be read as a race.
  out.resize(bytes, 0x7F);
  return out;
}

TEST(RaceMapping, FileSizes) {
  struct Case {
    size_t bytes;  // 0: no file
    bool mapped;
  };
  for (const Case& c : std::vector<Case>{{0, false}, {21, false}, {22, true}, {30, true}}) {
    test::ResourceState state;
    settings.gameDirectory = state.dir().MakeDir("GAME");
    if (c.bytes > 0) state.dir().Write("GAME/friday.dat", FridayFile(c.bytes));
    // Cleared so that the 12 expected below must come from this load.
    ships.playerRaceMap[12] = 0;
    LoadRaceMapping();
    EXPECT_EQ(ships.hostType, c.mapped ? kHostSRace : kHostPlain) << c.bytes;
    for (int p = 1; p <= 11; ++p) {
      EXPECT_EQ(ships.playerRaceMap[p], c.mapped ? 12 - p : p) << c.bytes << " player " << p;
    }
    EXPECT_EQ(ships.playerRaceMap[12], 12);
  }
}

TEST(RaceMapping, OnlyTheGameDirectoryCounts) {
  test::ResourceState state;
  state.Install({});
  settings.gameDirectory = state.dir().MakeDir("GAME");
  settings.programDirectory = state.dir().MakeDir("PROG");
  // This file is long enough to map player 1 to race 11, so the 1 expected below shows it was not
  // used.
  state.dir().Write("PROG/friday.dat", FridayFile(22));
  LoadRaceMapping();
  EXPECT_EQ(ships.hostType, kHostPlain);
  EXPECT_EQ(ships.playerRaceMap[1], 1);
}

TEST(RaceMapping, RacesAreKeptAsRead) {
  test::ResourceState state;
  settings.gameDirectory = state.dir().MakeDir("GAME");
  Bytes file = FridayFile(22);
  file[0] = 0xFF, file[1] = 0xFF;  // player 1: race -1
  // Only the low byte changes; the high byte of the old value 10 is already 0.
  file[2] = 40;                    // player 2: race 40
  // The upper-case name must be found as well as the lower-case one used above.
  state.dir().Write("GAME/FRIDAY.DAT", file);
  LoadRaceMapping();
  EXPECT_EQ(ships.playerRaceMap[1], -1);
  EXPECT_EQ(ships.playerRaceMap[2], 40);
}

}  // namespace
}  // namespace hullcat
