// The host configuration at start-up: the warning about a short configuration and
// the question about the SRace file, shown as boxes on the graphics screen and
// answered by the input script; afterwards the game directory holds exactly what
// it held, less friday.dat after a yes.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "e2e/hullcat_e2e.h"
#include "support/traced_text.h"

namespace hullcat::test {
namespace {

const std::string kDefaultsSource =
    std::string(HULLCAT_SOURCE_DIR) + "/data/config/phost-defaults.src";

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

using Traced = TracedText;

// A headless run with an input script (none for an empty one) and the text trace.
struct ScriptedRun {
  RunResult result;
  std::vector<Traced> drawn;

  bool Shows(const std::string& text) const {
    for (const Traced& t : drawn) {
      if (t.text == text) return true;
    }
    return false;
  }
  // Everything drawn, one text after the other: wrapped lines join up again.
  std::string AllText() const {
    std::string all;
    for (const Traced& t : drawn)
      all += t.text;
    return all;
  }
};

ScriptedRun RunScripted(const std::vector<std::string>& arguments, const std::string& script,
                        RunOptions options = {}) {
  ScratchDir side;
  if (!script.empty()) {
    side.Write("input.txt", script);
    options.env["HULLCAT_INPUT"] = side.File("input.txt");
  }
  options.env["HULLCAT_TRACE"] = side.File("trace.txt");
  ScriptedRun run;
  run.result = RunHullcat(arguments, options);
  run.drawn = ReadTextTrace(side.File("trace.txt"));
  return run;
}

// Every file of the directory with a checksum of its bytes.
std::map<std::string, uint64_t> Checksums(const ScratchDir& dir) {
  std::map<std::string, uint64_t> sums;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    uint64_t hash = 14695981039346656037ull;  // FNV-1a
    for (unsigned char c : ReadFileBytes(entry.path().string()))
      hash = (hash ^ c) * 1099511628211ull;
    sums[entry.path().filename().string()] = hash;
  }
  return sums;
}

TEST(HostConfigE2e, GoodConfigurationShowsNothing) {
  ScratchDir game;
  WriteShipList(game);
  CopyFile(kDefaultsSource, game.File("PCONFIG.SRC"));
  ScriptedRun run = RunScripted({game.path(), "/t"}, "");
  EXPECT_EQ(run.result.exitCode, 0);
  EXPECT_FALSE(run.Shows("Warning"));
}

TEST(HostConfigE2e, ShortConfigurationIsWarnedAboutInABox) {
  ScratchDir game;
  WriteShipList(game);
  game.Write("pconfig.src", Lines(69));
  // Closed by Enter, and (with no script) by the end of the run.
  for (const std::string script : {"wait 2\nEnter\n", ""}) {
    ScriptedRun run = RunScripted({game.path(), "/t"}, script);
    EXPECT_EQ(run.result.exitCode, 0) << script;
    EXPECT_TRUE(run.Shows("Warning")) << script;
    EXPECT_TRUE(run.Shows("OK")) << script;
    EXPECT_NE(run.AllText().find("I could only identify 69 lines."), std::string::npos)
        << run.AllText();
    EXPECT_EQ(run.result.out.find("Warning"), std::string::npos) << run.result.out;
  }
}

TEST(HostConfigE2e, WithoutGameDirectoryTheCurrentDirectoryIsRead) {
  ScratchDir game;
  WriteShipList(game);
  RunOptions options;
  options.workingDirectory = game.path();
  ScriptedRun run = RunScripted({"/t"}, "", options);
  EXPECT_EQ(run.result.exitCode, 0);
  EXPECT_FALSE(run.Shows("Warning"));

  game.Write("pconfig.src", Lines(3));
  run = RunScripted({"/t"}, "", options);
  EXPECT_NE(run.AllText().find("I could only identify 3 lines."), std::string::npos)
      << run.AllText();
}

// The question needs friday.dat to have been read at start-up (host type SRace).
TEST(HostConfigE2e, SRaceFileQuestionAnsweredByKeyboardAndMouse) {
  auto makeGame = [](const ScratchDir& game) {
    WriteShipList(game);
    CopyFile(kDefaultsSource, game.File("pconfig.src"));
    game.Write("FRIDAY.DAT", std::string(22, '\1'));
  };
  // Where the answer buttons are: asked once and left with ESC.
  Traced yes, no;
  {
    ScratchDir game;
    makeGame(game);
    ScriptedRun run = RunScripted({game.path(), "/t"}, "wait 2\nEsc\n");
    for (const Traced& t : run.drawn) {
      if (t.text == "Yes") yes = t;
      if (t.text == "No") no = t;
    }
    ASSERT_FALSE(yes.text.empty());
    ASSERT_FALSE(no.text.empty());
    EXPECT_TRUE(run.Shows("Warning"));
    EXPECT_TRUE(run.Shows("Delete the SRace file?"));
  }
  auto click = [](const Traced& label) {
    return "click " + std::to_string(label.x + 4) + " " + std::to_string(label.y + 6) + "\n";
  };
  struct Case {
    std::string name, script;
    bool kept;
  };
  const Case cases[] = {
      {"y", "wait 2\ny\n", false},
      {"n", "wait 2\nn\n", true},
      // No is the default of this one destructive question: Enter and Space keep the
      // file, and only Y or a click on Yes deletes it.
      {"Enter", "wait 2\nEnter\n", true},
      {"Space", "wait 2\nSpace\n", true},
      {"Esc", "wait 2\nEsc\n", true},
      {"a click on Yes", "wait 2\n" + click(yes), false},
      {"a click on No", "wait 2\n" + click(no), true},
      {"a click outside, then the end", "wait 2\nclick 5 5\n", true},
      {"the end of the run", "", true},
  };
  for (const Case& c : cases) {
    ScratchDir game;
    makeGame(game);
    std::map<std::string, uint64_t> expected = Checksums(game);
    if (!c.kept) expected.erase("FRIDAY.DAT");
    ScriptedRun run = RunScripted({game.path(), "/t"}, c.script);
    EXPECT_EQ(run.result.exitCode, 0) << c.name << ": " << run.result.out;
    EXPECT_TRUE(run.Shows("Delete the SRace file?")) << c.name;
    EXPECT_EQ(Checksums(game), expected) << c.name;
    EXPECT_EQ(run.result.out.find("(Y/N)"), std::string::npos) << c.name;
  }
}

// Two game directories whose names differ only in case: each file operation uses
// the directory as the user spelled it, so the program reads that one's files and
// a yes to the SRace question deletes that one's friday.dat, never the other's.
TEST(HostConfigE2e, ADirectoryThatDiffersOnlyInCaseIsNeverTakenForTheOther) {
  ScratchDir root;
  const std::string lower = root.MakeDir("gQ_y");
  const std::string upper = root.MakeDir("gQ_Y");
  struct Case {
    std::string given, other;
    int lines;  // of the given directory's short configuration
  };
  for (const Case& c : {Case{lower, upper, 10}, Case{upper, lower, 11}}) {
    // Short configurations of their own lengths: the warning names the one read.
    WriteFileBytes(lower + "pconfig.src", Lines(10));
    WriteFileBytes(upper + "pconfig.src", Lines(11));
    ScriptedRun run = RunScripted({c.given, "/t"}, "wait 2\nEnter\n");
    EXPECT_EQ(run.result.exitCode, 0) << c.given << ": " << run.result.out;
    EXPECT_NE(run.AllText().find("I could only identify " + std::to_string(c.lines) + " lines."),
              std::string::npos)
        << c.given << ": " << run.AllText();

    for (const std::string& dir : {lower, upper}) {
      CopyFile(kDefaultsSource, dir + "pconfig.src");
      WriteFileBytes(dir + "friday.dat", std::string(22, '\1'));
    }
    run = RunScripted({c.given, "/t"}, "wait 2\ny\n");
    EXPECT_EQ(run.result.exitCode, 0) << c.given << ": " << run.result.out;
    EXPECT_TRUE(run.Shows("Delete the SRace file?")) << c.given;
    EXPECT_FALSE(std::filesystem::exists(c.given + "friday.dat")) << c.given;
    EXPECT_TRUE(std::filesystem::exists(c.other + "friday.dat")) << c.given;
    std::filesystem::remove(c.other + "friday.dat");
  }
}

// Asked to end from outside while the title shows (here the end of the input
// script), the program answers the question with ESC, which keeps the file, and
// ends the normal way, whatever standard input would have said.
TEST(HostConfigE2e, ASRaceQuestionAfterARequestToEndKeepsTheFile) {
  ScratchDir game;
  CopyFile(kDefaultsSource, game.File("pconfig.src"));
  game.Write("FRIDAY.DAT", std::string(22, '\1'));
  RunOptions options;
  options.input = "y\n";
  ScriptedRun run = RunScripted({game.path()}, "quit\n", options);
  EXPECT_EQ(run.result.exitCode, 0) << run.result.err;
  EXPECT_TRUE(run.Shows("Delete the SRace file?"));
  EXPECT_NE(run.result.out.find("Thank you for using Vantor."), std::string::npos)
      << run.result.out;
  EXPECT_TRUE(game.Exists("FRIDAY.DAT"));
}

}  // namespace
}  // namespace hullcat::test
