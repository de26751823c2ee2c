// The ship list screen: switching races, going back, the function button, the
// function screen's players, preselection and the rows of the list.
#include "shell/ship_list_window.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "graphics/draw_state.h"
#include "graphics/text.h"
#include "hullfunc/assignment_store.h"
#include "hullfunc/basic_functions.h"
#include "io/memory.h"
#include "shell/browse_state.h"
#include "shell/main_window.h"
#include "shell/ship_function_window.h"
#include "shell/ship_list_box.h"
#include "shell/shown_hull.h"
#include "shiplist/shiplist_state.h"
#include "support/screen_fixture.h"
#include "ui/ui_state.h"
#include "ui/widgets/button.h"
#include "ui/window_stack.h"

namespace hullcat {
namespace {

using test::ColorOf;
using test::LinesOf;
using test::ScreenFixture;
using test::Shows;
using Lines = std::vector<std::string>;

// The click area of a player's name in the races of the detail panel.
int RaceX(int player) {
  return 300 + 115 * ((player - 1) / 4);
}
int RaceY(int player) {
  return 404 + 16 * ((player - 1) % 4);
}

// Player 1 builds the frigate and the cruiser, player 2 the cruiser and the
// freighter, player 3 the freighter; the scout only appears among all ships.
class ShipListWindowTest : public ::testing::Test {
 protected:
  ShipListWindowTest()
      : screen_({{"Frigate"}, {"Merlin Scout"}, {"Meteor Cruiser"}, {"Mule Freighter"}}) {
    screen_.ships().SetTrueHulls(1, {1, 3});
    screen_.ships().SetTrueHulls(2, {3, 4});
    screen_.ships().SetTrueHulls(3, {4});
    shell.shownHull = 1;
    BuildMainWindow();
    screen_.Trace();
  }
  ~ShipListWindowTest() override { CloseMainWindow(); }

  ScreenFixture screen_;
};

TEST_F(ShipListWindowTest, RaceClicksSwitchOnlyToAnotherRaceThatBuildsTheHull) {
  struct Case {
    int clicked;  // player whose name is clicked
    int next;     // what the visit gives: the hull, or 0 when ESC ended it
    int item;     // the race list item afterwards
  };
  // The cruiser in player 1's list: player 3 cannot build it, player 1 is shown,
  // player 2 can.
  for (const Case& c : {Case{3, 0, 2}, Case{1, 0, 2}, Case{2, 3, 3}}) {
    SetChosenRaceItem(2);
    screen_.Click(RaceX(c.clicked), RaceY(c.clicked));
    if (c.next == 0) screen_.devices().Key(kbEsc);
    EXPECT_EQ(OpenShipList(3), c.next) << c.clicked;
    EXPECT_EQ(ChosenRaceItem(), c.item) << c.clicked;
    EXPECT_EQ(WindowCount(), 1) << c.clicked;
  }
}

TEST_F(ShipListWindowTest, ARaceSwitchShowsTheSameHullUnderTheOtherRacesTitle) {
  SetChosenRaceItem(2);
  screen_.Click(RaceX(2), RaceY(2));
  screen_.devices().Key(kbEsc);
  RunShipListLoop(3);
  const Lines shown = screen_.Trace();
  const Lines titles = {test::TracedAt(15, 15, 0, 15, "Race1 Ships:"),
                        test::TracedAt(15, 15, 0, 15, "Race2 Ships:")};
  Lines seen;
  for (const std::string& line : shown) {
    if (line.find(" Ships:") != std::string::npos) seen.push_back(line);
  }
  EXPECT_EQ(seen, titles);
  // In player 2's list (cruiser, freighter) the cruiser is the current, first row.
  EXPECT_EQ(LinesOf(shown, " Meteor Cruiser").back(),
            test::TracedAt(30, 50, 3, 15, " Meteor Cruiser"));
  EXPECT_EQ(ChosenRaceItem(), 3);
}

TEST_F(ShipListWindowTest, EscGoesBackAndPicksAnotherShownHull) {
  SeedRandomGenerator(77);
  const int16_t expected = RandomFromOneTo(ships.hullCount);
  SeedRandomGenerator(77);
  screen_.devices().Key(kbEsc);
  EXPECT_EQ(OpenShipList(0), 0);
  EXPECT_EQ(shell.shownHull, expected);
  EXPECT_EQ(ui.topWindow, shell.mainWindow);
}

TEST_F(ShipListWindowTest, TheFunctionButtonIsOffOnHullsWithoutFunctions) {
  AddAssignment(1, FindBasicFunction("Cloak"), kAllPlayers, 0, kAssignedToHull);
  SetSortMode(kSortByHullId);
  // Down to the scout, which has no function, F1 there, back up, F1 on the frigate.
  screen_.devices().Key(kbDown).Key(kbF1).Key(kbUp).Key(kbF1).Key(kbEsc).Key(kbEsc);
  OpenShipList(0);
  const Lines shown = screen_.Trace();
  const Lines faces = LinesOf(shown, "F1");
  ASSERT_GE(faces.size(), 3u);
  EXPECT_EQ(ColorOf(faces.front()), 6);  // the frigate's, enabled
  std::vector<int> colors;
  for (const std::string& line : faces)
    colors.push_back(ColorOf(line));
  // Disabled on the scout (colour 0), enabled again on the frigate.
  EXPECT_NE(std::find(colors.begin(), colors.end(), 0), colors.end());
  EXPECT_EQ(colors.back(), 6);
  // The function screen opened once: for the frigate.
  EXPECT_EQ(LinesOf(shown, "Ship Functions").size(), 1u);
}

// The F1 button draws itself after the detail panel with its own text settings; the
// panel's figures keep the panel's list font and colour, and the pen of the code
// that moved the cursor comes back.
TEST_F(ShipListWindowTest, ThePanelAroundTheFunctionButtonKeepsItsPen) {
  AddAssignment(1, FindBasicFunction("Cloak"), kAllPlayers, 0, kAssignedToHull);
  SetSortMode(kSortByHullId);
  screen_.devices().Key(kbDown).Key(kbUp).Key(kbEsc);
  OpenShipList(0);
  const Lines shown = screen_.Trace();
  ASSERT_GE(LinesOf(shown, "F1").size(), 3u);
  Lines money;
  for (const std::string& line : shown) {
    if (line.size() > 3 && line.compare(line.size() - 3, 3, " mc") == 0) money.push_back(line);
  }
  ASSERT_GE(money.size(), 3u);
  for (const std::string& line : money) {
    std::istringstream fields(line);
    int x = 0, y = 0, font = -1;
    fields >> x >> y >> font;
    EXPECT_EQ(font, kListFont) << line;
    EXPECT_EQ(ColorOf(line), 3) << line;
  }

  const Pen before = pen;
  Button button(CommandId(ShipListCommand::kFunctionButton), 595, 262, 25, 20, "F1", 0, kbF1);
  ShowDetailPanel(2, &button);
  EXPECT_NE(button.state & sfDisabled, 0);  // the scout has no function
  ShowDetailPanel(1, &button);
  EXPECT_EQ(button.state & sfDisabled, 0);
  EXPECT_EQ(pen, before);
}

// A race without hulls: an empty list and panel; typing, moving, F1 and clicks on
// the races do nothing, ESC goes back.
TEST_F(ShipListWindowTest, ARaceWithoutHullsShowsAnEmptyList) {
  SetChosenRaceItem(5);
  screen_.devices().Key('m').Key(kbDown).Key(kbEnd).Key(kbF1);
  screen_.Click(RaceX(1), RaceY(1));
  screen_.devices().Key(kbEsc);
  EXPECT_EQ(OpenShipList(0), 0);
  const Lines shown = screen_.Trace();
  EXPECT_TRUE(Shows(shown, 15, 15, "Race4 Ships:"));
  EXPECT_TRUE(LinesOf(shown, "Ship Functions").empty());
  EXPECT_TRUE(LinesOf(shown, "M_").empty());
  EXPECT_EQ(ChosenRaceItem(), 5);
}

TEST(FunctionScreenPlayers, AllShipsForEveryoneElseTheChosenPlayersBit) {
  struct Case {
    int item;
    uint16_t mask;
  };
  for (const Case& c : {Case{1, 0xFFFF}, Case{2, 0x0002}, Case{4, 0x0008}, Case{12, 0x0800}})
    EXPECT_EQ(FunctionScreenPlayerMask(c.item), c.mask) << c.item;
}

TEST_F(ShipListWindowTest, TheFunctionScreenShowsWhatTheChosenPlayerHas) {
  // On the freighter, cloaking only for player 3, the hyperdrive only for player 2.
  AddAssignment(4, FindBasicFunction("Cloak"), 1 << 3, 0, kAssignedToHull);
  AddAssignment(4, FindBasicFunction("Hyperdrive"), 1 << 2, 0, kAssignedToHull);
  struct Case {
    int item;
    int cloakColor, hyperdriveColor;
  };
  // Player 3 (item 4): cloaking is his (and current, 15), the hyperdrive not (1);
  // player 2 the other way round; all ships: both available, the hyperdrive (the
  // lower function number) first and current.
  for (const Case& c : {Case{4, 15, 1}, Case{3, 1, 15}, Case{1, 0, 15}}) {
    SetChosenRaceItem(c.item);
    screen_.devices().Key(kbF1).Key(kbEsc).Key(kbEsc);
    OpenShipList(4);
    const Lines shown = screen_.Trace();
    const Lines cloak = LinesOf(shown, "Cloaking Device");
    const Lines hyperdrive = LinesOf(shown, "Experimental Hyperdrive");
    ASSERT_FALSE(cloak.empty()) << c.item;
    ASSERT_FALSE(hyperdrive.empty()) << c.item;
    // The panel's function lines come first (colour 2), the screen's rows last.
    EXPECT_EQ(ColorOf(cloak.back()), c.cloakColor) << c.item;
    EXPECT_EQ(ColorOf(hyperdrive.back()), c.hyperdriveColor) << c.item;
  }
}

std::vector<test::TestHull> ThirtyHulls() {
  std::vector<test::TestHull> hulls;
  for (int i = 1; i <= 30; ++i)
    hulls.push_back({"Hull " + std::string(i < 10 ? "0" : "") + std::to_string(i)});
  return hulls;
}

TEST(ShipListPreselection, PutsTheHullInTheMiddleOfALongList) {
  ScreenFixture screen(ThirtyHulls());
  screen.ships().SetTrueHulls(1, {2, 5, 2});
  BuildMainWindow();
  struct Case {
    int item, hull;
    int current, top;
  };
  // Far down a long list; near its top; in a short list; listed twice (the last one
  // wins); not listed.
  const Case cases[] = {{1, 25, 25, 15}, {1, 8, 8, 1}, {2, 5, 2, 1}, {2, 2, 3, 1}, {2, 7, 1, 1}};
  for (const Case& c : cases) {
    SetChosenRaceItem(c.item);
    SetSortMode(kSortByHullId);
    ShipListWindow* window = BuildShipListWindow(c.hull);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->list->current, c.current) << c.item << " " << c.hull;
    EXPECT_EQ(window->list->topItem, c.top) << c.item << " " << c.hull;
    delete window;
  }
  CloseMainWindow();
}

// However little memory is left, a screen is made whole (with its list and the way
// out) or not at all, and then the visit ends at once.
TEST_F(ShipListWindowTest, WithoutMemoryTheScreensAreWholeOrNone) {
  const FunctionEntry entry = {16, 0x07FF, 0x0FFE, 0};
  const uint32_t inUse = HeapBytesInUse();
  int made = 0;
  for (uint32_t room = 0; room <= 4000; room += 40) {
    SetHeapLimit(inUse + room);
    if (ShipListWindow* window = BuildShipListWindow(0)) {
      ++made;
      EXPECT_NE(window->list, nullptr) << room;
      EXPECT_NE(FindChild(window, cmCancel), nullptr) << room;
      delete window;
    }
    if (ShipFunctionWindow* window = BuildShipFunctionWindow(&entry, 1, 0xFFFF, 1, 0, nullptr)) {
      EXPECT_NE(window->list, nullptr) << room;
      delete window;
    }
  }
  EXPECT_GT(made, 0);
  SetHeapLimit(inUse);
  EXPECT_EQ(OpenShipList(0), 0);
  EXPECT_EQ(WindowCount(), 1);
  SetHeapLimit(kDefaultHeapLimit);
}

TEST_F(ShipListWindowTest, RowsShowIconsNamesAndTheCursor) {
  SetChosenRaceItem(3);
  SetSortMode(kSortByName);
  ShipListWindow* window = BuildShipListWindow(4);
  OpenWindow(window, true);
  const Lines shown = screen_.Trace();
  EXPECT_TRUE(Shows(shown, 15, 15, "Race2 Ships:"));
  EXPECT_EQ(LinesOf(shown, " Meteor Cruiser"),
            Lines{test::TracedAt(30, 50, 3, 0, " Meteor Cruiser")});
  EXPECT_EQ(LinesOf(shown, " Mule Freighter"),
            Lines{test::TracedAt(30, 66, 3, 15, " Mule Freighter")});
  // The highlighted row is black behind its name, the others grey; rows past the
  // list are grey from edge to edge.
  EXPECT_EQ(screen_.ui().at(278, 70), 0);
  EXPECT_EQ(screen_.ui().at(278, 54), 2);
  EXPECT_EQ(screen_.ui().CountOther(16, 82, 280, 369, 2), 0);
  CloseWindow(0);
}

}  // namespace
}  // namespace hullcat
