// The ship list's marks, the comparison screen and the chart of a list, driven by
// keys as the user gives them: marking and unmarking with the cursor moving on, the
// fifth mark refused, the marks kept through a race switch, Delete, what F2 compares
// and F3 charts, Enter in the chart, and the screens whole or not at all without
// memory.
#include "shell/comparison_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io/memory.h"
#include "shell/browse_state.h"
#include "shell/list_chart_window.h"
#include "shell/main_window.h"
#include "shell/ship_list_window.h"
#include "support/screen_fixture.h"
#include "ui/ui_state.h"
#include "ui/window_stack.h"
#include "util/program_settings.h"

namespace hullcat {
namespace {

using test::ColorOf;
using test::LinesOf;
using test::ScreenFixture;
using test::Shows;
using Lines = std::vector<std::string>;
using V = std::vector<int>;

// The cell of a marked row ends the list's row (x 264 to 279): its number centred
// in it, a glyph 2 pixels wide.
constexpr int kMarkX = 271;
int RowY(int row) {
  return 50 + 16 * (row - 1);
}

// Player 1 builds the frigate, the cruiser and the freighter, player 2 the cruiser.
class ComparisonScreensTest : public ::testing::Test {
 protected:
  ComparisonScreensTest()
      : screen_({{"Frigate", {{kHullMass, 200}, {kHullCrew, 50}}},
                 {"Merlin Scout", {{kHullMass, 30}, {kHullCrew, 5}}},
                 {"Meteor Cruiser", {{kHullMass, 400}, {kHullCrew, 250}}},
                 {"Mule Freighter", {{kHullMass, 100}, {kHullCrew, 50}}},
                 {"Nomad", {{kHullMass, 90}}}}) {
    screen_.ships().SetTrueHulls(1, {1, 3, 4});
    screen_.ships().SetTrueHulls(2, {3});
    BuildMainWindow();
    SetSortMode(kSortByName);
    screen_.Trace();
  }
  ~ComparisonScreensTest() override { CloseMainWindow(); }

  ScreenFixture screen_;
};

// The text drawn last at (x, y).
std::string LastAt(const Lines& shown, int x, int y) {
  const std::string place = std::to_string(x) + " " + std::to_string(y) + " ";
  std::string text;
  for (const std::string& line : shown) {
    if (line.rfind(place, 0) == 0)
      text = line.substr(line.find(' ', line.find(' ', place.size()) + 1) + 1);
  }
  return text;
}

TEST_F(ComparisonScreensTest, InsertMarksAndMovesOnDeleteClears) {
  SetChosenRaceItem(1);  // all ships by name: frigate, scout, cruiser, freighter, nomad
  // The nomad on the last row, where the cursor stays: on, off and on again; the
  // frigate and the scout from the top, the cursor moving on; the nomad off again.
  screen_.devices().Key(kbEnd).Key(kbIns).Key(kbIns).Key(kbIns).Key(kbHome).Key(kbIns);
  screen_.devices().Key(kbIns).Key(kbEnd).Key(kbIns).Key(kbEsc);
  EXPECT_EQ(OpenShipList(0), 0);
  EXPECT_EQ(shell.marks.Marked(), (V{1, 2}));
  const Lines shown = screen_.Trace();
  // The frigate's and the scout's marks moved up when the nomad's went.
  EXPECT_TRUE(Shows(shown, kMarkX, RowY(2), "3"));
  EXPECT_EQ(LastAt(shown, kMarkX, RowY(1)), "1");
  EXPECT_EQ(LastAt(shown, kMarkX, RowY(2)), "2");

  // Delete: the marks gone, the rows again without their cells.
  screen_.devices().Key(kbDel).Key(kbEsc);
  OpenShipList(0);
  EXPECT_EQ(shell.marks.count, 0);
  const Lines after = screen_.Trace();
  EXPECT_EQ(LastAt(after, kMarkX, RowY(2)), "2") << "before the Delete";
  EXPECT_EQ(LinesOf(after, " Merlin Scout").size(), 2u) << "drawn again after it";
}

// The cell of a mark in colour and in black and white, in the row under the cursor
// and in the others; unmarked rows end in the row's grey.
TEST_F(ComparisonScreensTest, AMarkIsSeenInColourAndInBlackAndWhite) {
  struct Case {
    bool mono;
    uint8_t cursorRowCell, otherRowCell;
  };
  for (const Case& c : {Case{false, 9, 9}, Case{true, 15, 0}}) {
    settings.optMono = c.mono;
    shell.marks.Clear();
    shell.marks.Toggle(1);
    shell.marks.Toggle(3);
    SetChosenRaceItem(1);  // the frigate under the cursor, the cruiser third
    ShipListWindow* window = BuildShipListWindow(0);
    ASSERT_NE(window, nullptr);
    OpenWindow(window, true);
    EXPECT_EQ(screen_.ui().at(kMarkX - 6, RowY(1) + 1), c.cursorRowCell) << c.mono;
    EXPECT_EQ(screen_.ui().at(kMarkX - 6, RowY(3) + 1), c.otherRowCell) << c.mono;
    EXPECT_EQ(screen_.ui().at(kMarkX - 6, RowY(2) + 1), 2) << c.mono;
    CloseWindow(0);
  }
  settings.optMono = false;
}

TEST_F(ComparisonScreensTest, AFifthMarkIsRefusedWithAMessage) {
  SetChosenRaceItem(1);
  for (int i = 0; i < 5; ++i)
    screen_.devices().Key(kbIns);
  screen_.devices().Key(kbEnter).Key(kbEsc);
  OpenShipList(0);
  EXPECT_EQ(shell.marks.Marked(), (V{1, 2, 3, 4}));
  const Lines shown = screen_.Trace();
  EXPECT_EQ(LinesOf(shown, "Compare Hulls").size(), 1u) << "the message box's title";
  EXPECT_TRUE(LastAt(shown, kMarkX, RowY(5)).empty());
}

// Typing, the type-ahead box is open: Insert closes it and marks.
TEST_F(ComparisonScreensTest, InsertEndsTheTypeAhead) {
  SetChosenRaceItem(1);
  screen_.devices().Key('m').Key('u').Key(kbIns).Key(kbEsc);
  OpenShipList(0);
  EXPECT_EQ(shell.marks.Marked(), V{4});
}

TEST_F(ComparisonScreensTest, MarksStayThroughARaceSwitchAndASortChange) {
  SetChosenRaceItem(2);  // player 1: frigate, cruiser, freighter
  // Mark the frigate (the cursor goes on to the cruiser), switch to player 2's list
  // of the cruiser, back to the main screen.
  screen_.devices().Key(kbIns);
  screen_.Click(300, 420);
  screen_.devices().Key(kbEsc);
  RunShipListLoop(0);
  EXPECT_EQ(ChosenRaceItem(), 3);
  EXPECT_EQ(shell.marks.Marked(), V{1});
  SetChosenRaceItem(1);
  SetSortMode(kSortByHullId);
  screen_.Trace();
  screen_.devices().Key(kbEsc);
  OpenShipList(0);
  EXPECT_EQ(LastAt(screen_.Trace(), kMarkX, RowY(1)), "1");
}

TEST_F(ComparisonScreensTest, F2ComparesTheMarkedHullsOrSaysHowToMark) {
  SetChosenRaceItem(1);
  struct Case {
    const char* what;
    V marked;
    int cursorDown;  // rows down from the first hull before F2
    Lines names;
  };
  const std::vector<Case> cases = {
      {"none", {}, 0, {}},
      {"one, with the current hull", {4}, 2, {"Mule Freighter", "Meteor Cruiser"}},
      {"two", {3, 1}, 0, {"Meteor Cruiser", "Frigate"}},
  };
  for (const Case& c : cases) {
    shell.marks.Clear();
    for (int hull : c.marked)
      shell.marks.Toggle(hull);
    for (int i = 0; i < c.cursorDown; ++i)
      screen_.devices().Key(kbDown);
    screen_.devices().Key(kbF2).Key(kbEsc).Key(kbEsc);
    OpenShipList(0);
    const Lines shown = screen_.Trace();
    ASSERT_EQ(LinesOf(shown, "Compare Hulls").size(), 1u) << c.what;
    EXPECT_EQ(LinesOf(shown, kHowToMarkText).size(), c.marked.empty() ? 1u : 0u) << c.what;
    Lines names;
    for (const std::string& line : shown) {
      for (const std::string name : {"Frigate", "Meteor Cruiser", "Mule Freighter"}) {
        // The header's names, centred under the pictures in font 3.
        if (line.ends_with(" 3 15 " + name) && line.find(" 130 ") != std::string::npos)
          names.push_back(name);
      }
    }
    EXPECT_EQ(names, c.names) << c.what;
  }
}

TEST_F(ComparisonScreensTest, TheBestValueOfARowHasAColourOfItsOwn) {
  const V hulls = {3, 1, 4};  // crew 250, 50, 50; mass not judged
  ComparisonWindow* window = BuildComparisonWindow(hulls);
  ASSERT_NE(window, nullptr);
  OpenWindow(window, true);
  const Lines shown = screen_.Trace();
  CloseWindow(0);
  const Lines crew = LinesOf(shown, "250");
  ASSERT_EQ(crew.size(), 1u);
  EXPECT_EQ(ColorOf(crew[0]), 9);
  for (const std::string& line : LinesOf(shown, "50"))
    EXPECT_EQ(ColorOf(line), 3) << line;
  for (const char* mass : {"400 kt", "200 kt", "100 kt"})
    EXPECT_EQ(ColorOf(LinesOf(shown, mass).at(0)), 3) << mass;
}

TEST_F(ComparisonScreensTest, EnterInTheChartSelectsTheHullInTheList) {
  struct Case {
    std::vector<int16_t> keys;  // in the chart
    std::string selected;       // on the detail panel afterwards
  };
  const std::vector<Case> cases = {
      {{kbDown, kbDown, kbEnter}, "Mule Freighter"},
      {{kbDown, kbEsc}, "Frigate"},  // back without choosing
      {{kbEnd, kbF3}, "Frigate"},
  };
  for (const Case& c : cases) {
    SetChosenRaceItem(2);  // player 1 by name: frigate, cruiser, freighter
    screen_.devices().Key(kbF3);
    for (int16_t key : c.keys)
      screen_.devices().Key(key);
    screen_.devices().Key(kbEsc);
    OpenShipList(0);
    const Lines shown = screen_.Trace();
    EXPECT_EQ(LinesOf(shown, "Race1 Ships by Mass").size(), 1u) << c.selected;
    // The chart's rows in the list's order, each with the mass.
    EXPECT_TRUE(Shows(shown, 20, 62, "Mule Freighter")) << c.selected;
    EXPECT_FALSE(LinesOf(shown, "100 kt").empty()) << c.selected;
    EXPECT_EQ(LastAt(shown, 293, 19), c.selected);
  }
}

TEST(ListChartTitle, TheListsTitleAndTheFigure) {
  ScreenFixture screen({{"Frigate"}});
  EXPECT_EQ(ListChartTitle(1, "Mass"), "All Ships by Mass");
  EXPECT_EQ(ListChartTitle(3, "Hull ID"), "Race2 Ships by Hull ID");
}

// However little memory is left, a screen is made whole or not at all.
TEST_F(ComparisonScreensTest, WithoutMemoryTheScreensAreWholeOrNone) {
  SetChosenRaceItem(1);
  BuildShipList(1, kSortByName, kHullTech);
  const V hulls = {1, 2};
  const uint32_t inUse = HeapBytesInUse();
  int compared = 0, charted = 0;
  for (uint32_t room = 0; room <= 3000; room += 30) {
    SetHeapLimit(inUse + room);
    if (ComparisonWindow* window = BuildComparisonWindow(hulls)) {
      ++compared;
      EXPECT_NE(window->table, nullptr) << room;
      delete window;
    }
    if (ListChartWindow* window = BuildListChartWindow(1)) {
      ++charted;
      EXPECT_NE(window->bars, nullptr) << room;
      delete window;
    }
  }
  SetHeapLimit(kDefaultHeapLimit);
  EXPECT_GT(compared, 0);
  EXPECT_GT(charted, 0);
}

}  // namespace
}  // namespace hullcat
