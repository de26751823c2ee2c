// The program's files on the host: paths of any length, and files that are not
// regular files.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <string>

#include "e2e/hullcat_e2e.h"

namespace hullcat::test {
namespace {

const char* const kLoading = "Loading main data files...";
const std::string kFarewell = "Thank you for using Vantor.\n";

// A directory of `length` characters or more below `root`.
std::string DeepDir(const ScratchDir& root, size_t length) {
  std::string relative;
  while (root.path().size() + relative.size() < length)
    relative += std::string(40, 'd') + "/";
  relative.pop_back();
  return root.MakeDir(relative);
}

std::string Lines(int count) {
  std::string text = "% PHOST\n";
  for (int i = 0; i < count; ++i)
    text += "TerraformRate = 2\n";
  return text;
}

// Each file the program reads from the game directory is found there by its whole
// name, however long the directory: a hull file there that holds no record ends
// the start-up, a short configuration is warned about, the SRace file is offered
// for deletion and deleted.
TEST(HostFilesE2e, ADeepGameDirectoryServesItsOwnFiles) {
  ScratchDir root;
  const std::string game = DeepDir(root, 300);
  ASSERT_GT(game.size(), 300u);

  WriteFileBytes(game + "hullspec.dat", "");
  RunResult r = RunHullcat({game, "/t"});
  EXPECT_EQ(r.exitCode, 1) << r.out;
  EXPECT_EQ(r.out, std::string(kLoading) + "\rFATAL: Invalid Hull specification file.\n");
  std::remove((game + "hullspec.dat").c_str());

  // The warning and the question are boxes on the screen: the text trace shows
  // them, the input script answers.
  ScratchDir side;
  RunOptions boxes;
  boxes.env = {{"HULLCAT_TRACE", side.File("trace.txt")},
               {"HULLCAT_INPUT", side.File("input.txt")}};
  side.Write("input.txt", std::string("wait 2\nEnter\n"));
  WriteFileBytes(game + "pconfig.src", Lines(10));
  r = RunHullcat({game, "/t"}, boxes);
  EXPECT_EQ(r.exitCode, 0) << r.out;
  EXPECT_NE(ReadFileBytes(side.File("trace.txt")).find(" 15 Warning\n"), std::string::npos);

  std::remove(side.File("trace.txt").c_str());
  side.Write("input.txt", std::string("wait 2\ny\n"));
  WriteFileBytes(game + "pconfig.src", Lines(80));
  WriteFileBytes(game + "friday.dat", std::string(22, '\1'));
  r = RunHullcat({game, "/t"}, boxes);
  EXPECT_EQ(r.exitCode, 0) << r.out;
  EXPECT_NE(ReadFileBytes(side.File("trace.txt")).find(" Delete the SRace file?\n"),
            std::string::npos);
  EXPECT_NE(access((game + "friday.dat").c_str(), F_OK), 0);
}

TEST(HostFilesE2e, ADeepMissingGameDirectoryIsNamedWhole) {
  ScratchDir root;
  const std::string missing = DeepDir(root, 200) + "none/";
  RunResult r = RunHullcat({missing, "/t"});
  EXPECT_EQ(r.exitCode, 1);
  std::string shown = missing;  // the directory as given, upper-cased
  for (char& c : shown)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_EQ(r.out, "The specified game directory, '" + shown + "', does not exist.\n");
}

// Installed in a deep directory, the program finds its resource file there.
TEST(HostFilesE2e, AProgramInADeepDirectoryFindsItsResourceFile) {
  ScratchDir root;
  const std::string home = DeepDir(root, 200);
  CopyFile(kHullcatBinary, home + "hullcat");
  chmod((home + "hullcat").c_str(), 0755);
  CopyFile(kBuildDir + "/HULLCAT.RES", home + "HULLCAT.RES");
  RunOptions options;
  options.env["HULLCAT_VIDEO"] = "headless";
  RunResult r = RunProgram(home + "hullcat", {"/t"}, options);
  EXPECT_EQ(r.exitCode, 0) << r.out;
  EXPECT_EQ(r.out.rfind(kLoading + ("\n" + kFarewell), 0), 0u) << r.out;
}

// A FIFO or a link to a device in place of a file counts as a file that cannot be
// opened: the ship-list file falls back on the built-in copy, the optional text
// files are absent, and the start-up ends as usual instead of waiting for ever.
TEST(HostFilesE2e, SpecialFilesCountAsFilesThatCannotBeOpened) {
  ScratchDir game;
  ASSERT_EQ(mkfifo(game.File("hullspec.dat").c_str(), 0600), 0);
  ASSERT_EQ(mkfifo(game.File("pconfig.src").c_str(), 0600), 0);
  ASSERT_EQ(symlink("/dev/zero", game.File("names.usr").c_str()), 0);
  ASSERT_EQ(symlink("/dev/zero", game.File("hullfunc.txt").c_str()), 0);
  RunOptions options;
  options.timeoutSeconds = 20;
  RunResult r = RunHullcat({game.path(), "/t"}, options);
  EXPECT_FALSE(r.timedOut);
  EXPECT_EQ(r.exitCode, 0) << r.out;
  EXPECT_EQ(r.out.rfind(kLoading + ("\n" + kFarewell), 0), 0u) << r.out;
}

}  // namespace
}  // namespace hullcat::test
