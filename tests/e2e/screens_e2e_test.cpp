// The whole browsing program, run headless with an input script: the tour of the
// screens with the built-in ship list and with a PHost configuration, ending from
// outside on the deepest screens, and the pointer where the script puts it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/hullcat_e2e.h"
#include "shell/command_line.h"
#include "support/png_reader.h"
#include "support/traced_text.h"

namespace hullcat::test {
namespace {

const std::string kFarewell =
    std::string("Thank you for using Vantor.\n") + kRightsNoticeLine + "\n\n";
const std::string kDefaultsSource =
    std::string(HULLCAT_SOURCE_DIR) + "/data/config/phost-defaults.src";

using Traced = TracedText;

// A headless run with the seed 7, the input script and the text trace.
struct TourRun {
  RunResult result;
  std::vector<Traced> drawn;

  // The position of the first text `text` at (x, y) from `from` on, or -1.
  int Find(const std::string& text, int x, int y, int from = 0) const {
    for (size_t i = static_cast<size_t>(from); i < drawn.size(); ++i) {
      if (drawn[i].text == text && drawn[i].x == x && drawn[i].y == y) return static_cast<int>(i);
    }
    return -1;
  }
  int Find(const std::string& text, int from = 0) const {
    for (size_t i = static_cast<size_t>(from); i < drawn.size(); ++i) {
      if (drawn[i].text == text) return static_cast<int>(i);
    }
    return -1;
  }
  // The text drawn last at (x, y) before position `before`.
  std::string LastAt(int x, int y, int before) const {
    for (int i = before - 1; i >= 0; --i) {
      if (drawn[static_cast<size_t>(i)].x == x && drawn[static_cast<size_t>(i)].y == y)
        return drawn[static_cast<size_t>(i)].text;
    }
    return "";
  }
};

TourRun RunTour(const std::vector<std::string>& arguments, const std::string& script,
                const ScratchDir& side) {
  side.Write("input.txt", script);
  RunOptions options;
  options.env = {{"HULLCAT_INPUT", side.File("input.txt")},
                 {"HULLCAT_TRACE", side.File("trace.txt")},
                 {"HULLCAT_SEED", "7"}};
  options.workingDirectory = side.path();
  TourRun run;
  run.result = RunHullcat(arguments, options);
  run.drawn = ReadTextTrace(side.File("trace.txt"));
  return run;
}

// Main screen, Alt-I, "Other..." by mass, the Solmeran list, type-ahead to the
// Farwander explorer, a click on the Quillon name, F1, back, out.
const std::string kTour =
    "wait 2\n"
    "Alt-I\n"
    "wait 2\n"
    "Enter\n"
    "L\n"
    "wait 6\n"
    "w\n"
    "Enter\n"
    "Down\n"
    "Enter\n"
    "wait 2\n"
    "type fa\n"
    "wait 2\n"
    "Esc\n"
    "click 450 436\n"
    "wait 2\n"
    "F1\n"
    "wait 2\n"
    "Esc\n"
    "Esc\n"
    "Esc\n";

// Checks the steps of the tour in the order they were drawn; gives the position of
// the function screen's title.
int CheckTour(const TourRun& run) {
  int at = run.Find("Choose a race:", 15, 15);
  EXPECT_GE(at, 0);
  at = run.Find("Compile Date: 2020-04-18", at);
  EXPECT_GE(at, 0) << "the information box";
  at = run.Find(" W - Hull Mass", at);
  EXPECT_GE(at, 0) << "the Other... menu";
  at = run.Find("Solmeran Ships:", 15, 15, at);
  EXPECT_GE(at, 0) << "the race's list";
  // Sorted by mass: the lightest hull of the race, the 30 kt freighter, in the first
  // row (by name it would be the Albatross Cruiser).
  EXPECT_EQ(run.LastAt(30, 50, run.Find("FA_", at)), " Drifthold Small Freighter");
  at = run.Find("FA_", 19, 383, at);
  EXPECT_GE(at, 0) << "the type-ahead box";
  EXPECT_EQ(run.LastAt(293, 19, at), "Farwander Ramscoop Explorer");
  at = run.Find("Quillon Ships:", 15, 15, at);
  EXPECT_GE(at, 0) << "the race switch";
  EXPECT_EQ(run.LastAt(293, 19, run.Find("Ship Functions", at)), "Farwander Ramscoop Explorer");
  at = run.Find("Ship Functions", at);
  EXPECT_GE(at, 0) << "the function screen";
  EXPECT_GE(run.Find("Ramscoop", at), 0);
  EXPECT_GE(run.Find("Bioscanner (20% chance)", at), 0);
  // Back on the main screen after the list.
  EXPECT_GE(run.Find("Choose a race:", 15, 15, at), 0);
  EXPECT_EQ(run.result.exitCode, 0) << run.result.out << run.result.err;
  EXPECT_EQ(run.result.out, "Loading main data files...\n" + kFarewell);
  return at;
}

TEST(ScreensE2e, TourWithTheBuiltInShipList) {
  ScratchDir side;
  const TourRun run = RunTour({"/t"}, kTour, side);
  const int functions = CheckTour(run);
  // No host configuration: no fuel burn, the built-in PBPs.
  EXPECT_EQ(run.Find("Fuel burn:", 292, 216), -1);
  EXPECT_GE(run.Find("PBPs:", 470, 297), 0);
  EXPECT_LT(functions, static_cast<int>(run.drawn.size()));
}

std::string PHostConfiguration() {
  std::string text = ReadFileBytes(kDefaultsSource);
  for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
           {"BuildQueue = PAL", "BuildQueue = PBP"},
           {"FuelUsagePerTurnFor100KT = 0", "FuelUsagePerTurnFor100KT = 5"},
           {"FuelUsagePerFightFor100KT = 0", "FuelUsagePerFightFor100KT = 10"}}) {
    const size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
  }
  return text;
}

TEST(ScreensE2e, TourWithAPHostConfiguration) {
  ScratchDir game, side;
  game.Write("pconfig.src", PHostConfiguration());
  const TourRun run = RunTour({game.path(), "/t"}, kTour, side);
  const int functions = CheckTour(run);
  // The explorer under a configuration: the fuel burn of its mass, and the priority
  // points of PBPCostPer100KT 200 with PBPMinimumCost 400.
  const std::string massText = run.LastAt(550 - 0, 54, functions);
  const int massAt = run.Find("Fuel burn:", 292, 216);
  EXPECT_GE(massAt, 0);
  int mass = 0;
  for (const Traced& t : run.drawn) {
    if (t.y == 54 && t.text.size() > 3 && t.text.ends_with(" kt") && t.x > 460) {
      mass = std::stoi(t.text);
    }
  }
  ASSERT_GT(mass, 0) << massText;
  const std::string burn = std::to_string((mass * 5 + 99) / 100) + " kt/turn, " +
                           std::to_string((mass * 10 + 99) / 100) + " kt/fight";
  EXPECT_GE(run.Find(burn, 380, 216), 0) << burn;
  EXPECT_GE(run.Find("PBPs:", 470, 297), 0);
  const std::string build = std::to_string(std::max(mass * 200 / 100, 400));
  bool shown = false;
  for (const Traced& t : run.drawn)
    shown = shown || (t.y == 313 && t.x > 540 && t.text == build);
  EXPECT_TRUE(shown) << build;
}

// The end of the script (or a quit step) on the deepest screens unwinds every loop
// the way ESC does: exit code 0 and the farewell.
TEST(ScreensE2e, EndingFromOutsideOnTheDeepestScreens) {
  const struct {
    const char* where;
    std::string script;
    const char* shown;  // drawn before the end came
  } cases[] = {
      {"function screen", "Down\nEnter\nwait 2\ntype fa\nEsc\nF1\nwait 2\n", "Ship Functions"},
      {"function screen, quit", "Down\nEnter\ntype fa\nEsc\nF1\nwait 2\nquit\nEsc\n",
       "Ship Functions"},
      {"type-ahead box", "Enter\ntype w\nwait 2\n", "W_"},
      {"information box", "Alt-I\nwait 2\nquit\n", "Compile Date: 2020-04-18"},
      {"Other... menu", "L\nwait 10\n", " W - Hull Mass"},
  };
  for (const auto& c : cases) {
    ScratchDir side;
    const TourRun run = RunTour({"/t"}, c.script, side);
    EXPECT_GE(run.Find(c.shown), 0) << c.where;
    EXPECT_EQ(run.result.exitCode, 0) << c.where << ": " << run.result.err;
    EXPECT_EQ(run.result.out, "Loading main data files...\n" + kFarewell) << c.where;
  }
}

// The program's pointer (its black tip, white inside) stands where the script moved
// it, on the main screen and on the ship list after a click and typing.
TEST(ScreensE2e, ThePointerIsWhereTheScriptPutsIt) {
  ScratchDir side;
  const std::string script =
      "moveto 200 300\n"
      "wait 2\n"
      "shot main.png\n"
      "click 90 452\n"
      "wait 2\n"
      "type c\n"
      "move 40 -20\n"
      "wait 2\n"
      "shot list.png\n";
  const TourRun run = RunTour({"/t"}, script, side);
  EXPECT_EQ(run.result.exitCode, 0);
  EXPECT_GE(run.Find("All Ships:", 15, 15), 0) << "the click on ENTER - View";
  EXPECT_GE(run.Find("C_", 19, 383), 0) << "the typed letter";
  const struct {
    const char* shot;
    int x, y;
  } shots[] = {{"main.png", 200, 300}, {"list.png", 130, 432}};
  for (const auto& s : shots) {
    const auto image = ReadPng(side.File(s.shot));
    ASSERT_TRUE(image.has_value()) << s.shot;
    EXPECT_EQ(image->At(s.x, s.y), 0x000000u) << s.shot;
    EXPECT_EQ(image->At(s.x + 1, s.y + 2), 0xFFFFFFu) << s.shot;
    EXPECT_EQ(image->At(s.x + 1, s.y + 8), 0xFFFFFFu) << s.shot;
  }
}

}  // namespace
}  // namespace hullcat::test
