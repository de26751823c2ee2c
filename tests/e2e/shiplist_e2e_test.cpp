/*
 * Checks where the ship list comes from: the program's own resources when no game directory is
 * given, the game directory when the resources lack a list, and the game directory again when both
 * have one. A good load is recognised by the loading line followed by the farewell, a bad one by
 * the fatal message that overwrites the loading line.
 */
#include <gtest/gtest.h>

#include "e2e/hullcat_e2e.h"
#include "lib/resource_packer.h"
#include "shell/command_line.h"
#include "support/shiplist_bytes.h"

namespace hullcat::test {
namespace {

using tools::Bytes;

const std::string kFarewell =
    std::string("Thank you for using Vantor.\n") + kRightsNoticeLine + "\n\n";

TEST(ShipListE2e, BuiltInShipListNeedsNoGameDirectory) {
  ScratchDir empty;
  RunOptions options;
  options.workingDirectory = empty.path();
  RunResult r = RunHullcat({"/t"}, options);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, "Loading main data files...\n" + kFarewell);
}

// A resource file without a built-in ship list: whatever loads must come from the
// game directory, in the order of the start-up.
TEST(ShipListE2e, GameDirectoryFilesServeInStartUpOrder) {
  const std::vector<std::pair<std::string, Bytes>> files = {
      {"race.nm", Bytes(682, 'r')},
      {"hullspec.dat", HullFileOf({"Game Hull One", "Game Hull Two"})},
      {"engspec.dat", ComponentFileOf({"Game Engine"}, 9, 66)},
      {"beamspec.dat", ComponentFileOf({"Game Beam"}, 10, 36)},
      {"torpspec.dat", ComponentFileOf({"Game Torpedo"}, 10, 38)},
      {"truehull.dat", Bytes(440, 1)},
  };
  ProgramCopy program({});
  program.dir().Write("HULLCAT.RES", BuildResourcesWithout({520, 521, 522, 523, 524, 527}));
  // Pass i leaves out files[i] and expects the fatal line to name it, so pass 2 must complain of
  // engspec.dat. The last pass, at 6, leaves out nothing and must load. A new game directory per
  // pass keeps files of earlier passes from filling the gap.
  for (size_t missing = 0; missing <= files.size(); ++missing) {
    ScratchDir game;
    for (size_t i = 0; i < files.size(); ++i) {
      if (i != missing) game.Write(files[i].first, files[i].second);
    }
    game.Write("names.usr", std::string("[HULLS.SHORT]\n1 = One\n"));
    game.Write("friday.dat", Bytes(22, 2));
    RunResult r = program.Run({game.path(), "/t"});
    if (missing == files.size()) {
      EXPECT_EQ(r.exitCode, 0) << r.out;
      EXPECT_EQ(r.out, "Loading main data files...\n" + kFarewell);
    } else {
      EXPECT_EQ(r.exitCode, 1) << files[missing].first;
      EXPECT_EQ(r.out, "Loading main data files...\rFATAL: Can't open file " +
                           files[missing].first + "\n");
    }
  }
}

TEST(ShipListE2e, GameHullFileStandsInFrontOfTheBuiltInOne) {
  ScratchDir game;
  // The built-in list would load, so the fatal error shows that this file was read instead of it.
  game.Write("hullspec.dat", Bytes(59, 0));
  RunResult r = RunHullcat({game.path(), "/t"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, "Loading main data files...\rFATAL: Invalid Hull specification file.\n");
}

}  // namespace
}  // namespace hullcat::test
