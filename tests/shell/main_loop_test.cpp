// The main screen and its loop: the sort stepping, the picture click, the keys that
// do nothing, Alt-I, and the ways into the ship list.
#include "shell/main_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shell/browse_state.h"
#include "shell/main_window.h"
#include "shell/shown_hull.h"
#include "shiplist/sort_modes.h"
#include "support/injected_fault.h"
#include "support/screen_fixture.h"
#include "support/test_exit.h"
#include "ui/dialogs/popup_chooser.h"
#include "ui/event_queue.h"
#include "ui/widgets/button.h"
#include "ui/window_stack.h"
#include "util/program_settings.h"

namespace hullcat {
namespace {

using test::LinesOf;
using test::ScreenFixture;
using test::Shows;
using Lines = std::vector<std::string>;

const std::vector<test::TestHull> kHulls = {
    {"Frigate"}, {"Merlin Scout"}, {"Meteor Cruiser"}, {"Mule Freighter"}};

// The truehull rows: player 1 builds the frigate and the cruiser, player 2 the
// cruiser, player 3 the freighter twice; nobody builds the scout.
class MainLoopTest : public ::testing::Test {
 protected:
  MainLoopTest() : screen_(kHulls) {
    screen_.ships().SetTrueHulls(1, {1, 3});
    screen_.ships().SetTrueHulls(2, {0, 3});
    screen_.ships().SetTrueHulls(3, {4, 0, 4});
  }
  ~MainLoopTest() override { CloseMainWindow(); }

  // The main window up with `hull` shown, then the loop on the scripted input until
  // it ends; the texts drawn meanwhile.
  Lines Run(int hull) {
    shell.shownHull = static_cast<int16_t>(hull);
    BuildMainWindow();
    screen_.Trace();
    RunMainLoop();
    return screen_.Trace();
  }

  ScreenFixture screen_;
};

TEST(SortModes, StepRoundBothWays) {
  const int next[] = {0, 2, 3, 4, 1};
  const int previous[] = {0, 4, 1, 2, 3};
  for (int mode = 1; mode <= 4; ++mode) {
    EXPECT_EQ(NextSortMode(mode), next[mode]) << mode;
    EXPECT_EQ(PreviousSortMode(mode), previous[mode]) << mode;
  }
}

TEST_F(MainLoopTest, PictureClickRace) {
  struct Case {
    int hull;
    int race;
  };
  // One race; two races; listed twice by one race; nobody; no hull at all.
  for (const Case& c : {Case{1, 1}, Case{3, 0}, Case{4, 0}, Case{2, -1}, Case{0, -1}}) {
    EXPECT_EQ(PictureClickRace(c.hull), c.race) << c.hull;
  }
}

TEST_F(MainLoopTest, KeysStepTheSortMode) {
  struct Case {
    int from;
    int16_t key;
    int to;
  };
  const Case cases[] = {
      {1, kbAltDown, 2}, {3, kbCtrlDown, 4}, {4, kbAltDown, 1},
      {2, kbAltUp, 1},   {1, kbCtrlUp, 4},   {1, kbAltUp, 4},
  };
  for (const Case& c : cases) {
    shell.shownHull = 1;
    BuildMainWindow();
    SetSortMode(c.from);
    screen_.devices().Key(c.key);
    // Onto "Other..." the menu opens: ESC closes it, keeping the field.
    if (c.to == kSortByOther) screen_.devices().Key(kbEsc);
    screen_.devices().Key(kbEsc);
    RunMainLoop();
    EXPECT_EQ(shell.sortMode, c.to) << c.from << " " << std::hex << c.key;
    EXPECT_EQ(shell.sortGroup->value, SortButtonId(c.to)) << c.from << " " << std::hex << c.key;
    for (int mode = 1; mode <= 4; ++mode) {
      EXPECT_EQ((FindChild(shell.sortGroup, SortButtonId(mode))->state & sfMarked) != 0,
                mode == c.to)
          << c.from << " " << std::hex << c.key << " button " << mode;
    }
    EXPECT_EQ(shell.otherSortField, kHullTech);
    CloseMainWindow();
  }
}

// The sort buttons are the rows of the sort mode table, each its own button within
// the "Sort by..." panel, its hot key its own on the main screen.
TEST_F(MainLoopTest, EverySortModeHasAButtonOfItsOwn) {
  shell.shownHull = 1;
  BuildMainWindow();
  std::vector<int16_t> keys = {kbEnter, kbEsc, 'H'};
  int lastBottom = 110;
  for (const SortModeRow& row : SortModes()) {
    const auto* button =
        static_cast<const Button*>(FindChild(shell.sortGroup, SortButtonId(row.mode)));
    ASSERT_NE(button, nullptr) << row.label;
    EXPECT_EQ(std::string(button->label.view()), row.label);
    EXPECT_EQ(SortModeOfCommand(button->id), row.mode) << row.label;
    EXPECT_EQ(button->top, row.buttonY) << row.label;
    EXPECT_GT(button->top, lastBottom) << row.label;  // below the one before
    EXPECT_LT(button->bottom, 270) << row.label;
    lastBottom = button->bottom;
    EXPECT_EQ(std::count(keys.begin(), keys.end(), button->hotKey), 0) << row.label;
    keys.push_back(button->hotKey);
  }
  EXPECT_EQ(SortModeOfCommand(SortButtonId(0)), 0);
  EXPECT_EQ(SortModeOfCommand(SortButtonId(static_cast<int>(SortModes().size()) + 1)), 0);
}

// A list's "chosen" and the id a list sends when a click makes it current come from
// the popup chooser too: only the race list's open a ship list.
TEST_F(MainLoopTest, CommandsOfTheChoosersListOpenNothing) {
  shell.shownHull = 1;  // player 1 builds it: a picture click would open his list
  BuildMainWindow();
  screen_.Trace();
  PostCommand(cmListChosen, kChooserListId);
  PostCommand(kChooserListId, 0);
  screen_.devices().Key(kbEsc);
  RunMainLoop();
  const Lines shown = screen_.Trace();
  EXPECT_TRUE(LinesOf(shown, "All Ships:").empty());
  EXPECT_TRUE(LinesOf(shown, "Race1 Ships:").empty());
}

// Without its window there is no main screen to run: the program does not end as
// if the user had left it.
TEST_F(MainLoopTest, AMainWindowWithoutMemoryIsOutOfMemory) {
  const test::InjectedFault fault(platform::FaultKind::kAlloc, 1);
  const test::ExitResult result = test::ExpectProgramExit(BuildMainWindow);
  EXPECT_EQ(result.code, 1);
  EXPECT_EQ(result.output, "\rFATAL: Out of memory\n");
}

TEST_F(MainLoopTest, OtherKeysDoNothing) {
  screen_.devices().Key('x').Key(KeyCode(0x3F00)).Key(kbTab).Key(kbEsc);
  // Only the ESC button, pressed by the last key, is drawn again.
  for (const std::string& line : Run(1))
    EXPECT_EQ(line.substr(line.find(" 0 6 ")), " 0 6 ESC - Exit") << line;
  EXPECT_EQ(shell.sortMode, kSortByName);
}

TEST_F(MainLoopTest, AltIShowsTheInformationBox) {
  screen_.devices().Key(kbAltI).Key(kbEnter).Key(kbEsc);
  const Lines shown = Run(1);
  EXPECT_EQ(LinesOf(shown, "Info").size(), 1u);
  for (const char* line :
       {"Compile Date: 2020-04-18", "Compile Options: col256 pic256 G+ ", "VNT Version: v1.1.20"})
    EXPECT_EQ(LinesOf(shown, line).size(), 1u) << line;
}

TEST_F(MainLoopTest, TheOtherMenuSetsTheFieldOrKeepsIt) {
  struct Case {
    std::vector<int16_t> keys;  // in the open menu
    int field;
  };
  // "W - Hull Mass" by its letter; ESC; Enter on the field already chosen.
  for (const Case& c : {Case{{'w', kbEnter}, kHullMass}, Case{{kbEsc}, kHullMass},
                        Case{{'c', kbEsc}, kHullMass}, Case{{'t', kbEnter}, kHullTritanium}}) {
    screen_.devices().Key('L').Wait(10);
    for (int16_t key : c.keys)
      screen_.devices().Key(key);
    screen_.devices().Key(kbEsc);
    Run(1);
    EXPECT_EQ(shell.otherSortField, c.field) << c.keys.front();
    EXPECT_EQ(shell.sortMode, kSortByOther) << c.keys.front();
    CloseMainWindow();
  }
}

TEST_F(MainLoopTest, TheHelpButtonShowsTheManual) {
  test::ScratchDir program;
  program.Write("hullcat.doc", "Hullcat manual\nSecond line\n");
  settings.programDirectory = program.path() + "/";
  screen_.devices().Key('h').Wait(2).Key(kbEsc).Key(kbEsc);
  const Lines shown = Run(1);
  EXPECT_EQ(LinesOf(shown, "Hullcat manual").size(), 1u);
  EXPECT_EQ(LinesOf(shown, "Second line").size(), 1u);
}

TEST_F(MainLoopTest, PictureClickOpensTheListOfWhoBuildsTheHull) {
  struct Case {
    int hull;
    const char* title;  // nullptr: nothing opens
  };
  for (const Case& c :
       {Case{1, "Race1 Ships:"}, Case{3, "All Ships:"}, Case{4, "All Ships:"}, Case{2, nullptr}}) {
    screen_.Click(80, 300);
    screen_.devices().Key(kbEsc);
    if (c.title != nullptr) screen_.devices().Key(kbEsc);
    const Lines shown = Run(c.hull);
    if (c.title == nullptr) {
      EXPECT_TRUE(LinesOf(shown, "All Ships:").empty()) << c.hull;
    } else {
      EXPECT_TRUE(Shows(shown, 15, 15, c.title)) << c.hull;
      // The hull is under the cursor: its row in white, its name on the panel.
      EXPECT_TRUE(Shows(shown, 293, 19, kHulls[c.hull - 1].name)) << c.hull;
      EXPECT_EQ(test::ColorOf(LinesOf(shown, " " + kHulls[c.hull - 1].name).back()), 15);
    }
    CloseMainWindow();
  }
}

TEST_F(MainLoopTest, EnterAndADoubleClickOpenTheChosenList) {
  // Enter opens all ships; a double click on the third row (player 2) that race.
  screen_.devices().Key(kbEnter).Key(kbEsc);
  const int rowY = 50 + 16 * 2 + 5;
  screen_.Click(100, rowY);
  screen_.Click(100, rowY);
  screen_.devices().Key(kbEsc).Key(kbEsc);
  const Lines shown = Run(1);
  EXPECT_TRUE(Shows(shown, 15, 15, "All Ships:"));
  EXPECT_TRUE(Shows(shown, 15, 15, "Race2 Ships:"));
  EXPECT_EQ(ChosenRaceItem(), 3);
}

}  // namespace
}  // namespace hullcat
