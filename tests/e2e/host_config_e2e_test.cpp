#include <gtest/gtest.h>

#include <string>

#include "e2e/hullcat_e2e.h"

namespace hullcat::test {
namespace {

const std::string kDefaultsSource =
    std::string(HULLCAT_SOURCE_DIR) + "/data/config/phost-defaults.src";
const char* const kShortWarning = "I could only identify ";
const char* const kSRaceQuestion = "Delete the SRace file? (Y/N) ";

// A game directory with every ship-list file the program reads, at its size.
void WriteShipList(const ScratchDir& game) {
  std::string hulls(6630, '\0');
  for (size_t i = 0; i + 60 <= hulls.size(); i += 60)
    hulls.replace(i, 4, "Hull");
  game.Write("HULLSPEC.DAT", hulls);
  game.Write("ENGSPEC.DAT", std::string(594, '\0'));
  game.Write("BEAMSPEC.DAT", std::string(360, '\0'));
  game.Write("TORPSPEC.DAT", std::string(380, '\0'));
  game.Write("TRUEHULL.DAT", std::string(440, '\0'));
  game.Write("RACE.NM", std::string(682, ' '));
}

std::string Lines(int count) {
  std::string text = "% PHOST\n";
  for (int i = 0; i < count; ++i)
    text += "TerraformRate = 2\n";
  return text;
}

TEST(HostConfigE2e, GoodConfigurationShowsNothing) {
  ScratchDir game;
  WriteShipList(game);
  CopyFile(kDefaultsSource, game.File("PCONFIG.SRC"));
  RunResult r = RunHullcat({game.path(), "/t"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out.find("Warning"), std::string::npos) << r.out;
}

TEST(HostConfigE2e, ShortConfigurationIsWarnedAbout) {
  ScratchDir game;
  WriteShipList(game);
  game.Write("pconfig.src", Lines(69));
  RunResult r = RunHullcat({game.path(), "/t"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_NE(r.out.find("Warning: There seems to be something wrong with your PCONFIG.SRC. " +
                       std::string(kShortWarning) + "69 lines."),
            std::string::npos)
      << r.out;
}

TEST(HostConfigE2e, WithoutGameDirectoryTheCurrentDirectoryIsRead) {
  ScratchDir game;
  WriteShipList(game);
  RunOptions options;
  options.workingDirectory = game.path();
  RunResult r = RunHullcat({"/t"}, options);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out.find("Warning"), std::string::npos) << r.out;

  game.Write("pconfig.src", Lines(3));
  r = RunHullcat({"/t"}, options);
  EXPECT_NE(r.out.find(std::string(kShortWarning) + "3 lines."), std::string::npos) << r.out;
}

// The question needs friday.dat to have been read at start-up (host type SRace).
TEST(HostConfigE2e, SRaceFileQuestion) {
  for (auto [answer, kept] : {std::pair{"n\n", true}, std::pair{"y\n", false}}) {
    ScratchDir game;
    WriteShipList(game);
    CopyFile(kDefaultsSource, game.File("pconfig.src"));
    game.Write("FRIDAY.DAT", std::string(22, '\1'));
    RunOptions options;
    options.input = answer;
    RunResult r = RunHullcat({game.path(), "/t"}, options);
    EXPECT_EQ(r.exitCode, 0) << answer;
    EXPECT_NE(r.out.find(kSRaceQuestion), std::string::npos) << r.out;
    EXPECT_EQ(game.Exists("FRIDAY.DAT"), kept) << answer;
    EXPECT_TRUE(game.Exists("pconfig.src"));
    EXPECT_TRUE(game.Exists("HULLSPEC.DAT"));
  }
}

// Asked to end from outside while the title shows (here the end of the input
// script), the program answers the question with ESC, which keeps the file, and
// ends the normal way, whatever standard input would have said.
TEST(HostConfigE2e, ASRaceQuestionAfterARequestToEndKeepsTheFile) {
  ScratchDir game;
  CopyFile(kDefaultsSource, game.File("pconfig.src"));
  game.Write("FRIDAY.DAT", std::string(22, '\1'));
  game.Write("input.txt", std::string("quit\n"));
  RunOptions options;
  options.input = "y\n";
  options.env = {{"HULLCAT_INPUT", game.File("input.txt")}};
  RunResult r = RunHullcat({game.path()}, options);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find(std::string(kSRaceQuestion) + "N\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Thank you for using Vantor."), std::string::npos) << r.out;
  EXPECT_TRUE(game.Exists("FRIDAY.DAT"));
}

}  // namespace
}  // namespace hullcat::test
