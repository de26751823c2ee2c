/*
 * Runs the ship list screen for the race chosen on the main screen. BuildShipListWindow sorts the
 * shared ship list by the race and sort mode, then lays a list box and buttons over it;
 * OpenShipList runs that window, and RunShipListLoop opens the next one after a race switch. While
 * it is open, the window's event handler leads to the function, comparison and chart screens and
 * changes the marks kept in shell. The list box takes its row count when it is constructed, so the
 * ship list has to be built before it.
 */
#include "shell/ship_list_window.h"

#include <string>

#include "graphics/draw_state.h"
#include "graphics/viewport.h"
#include "hullfunc/assignment_store.h"
#include "hullfunc/function_queries.h"
#include "io/memory.h"
#include "shell/browse_state.h"
#include "shell/comparison_window.h"
#include "shell/list_chart_window.h"
#include "shell/main_window.h"
#include "shell/ship_function_window.h"
#include "shell/shown_hull.h"
#include "shell/type_ahead_box.h"
#include "shiplist/ship_list.h"
#include "shiplist/shiplist_state.h"
#include "shiplist/sorted_ship_list.h"
#include "shipview/detail_panel.h"
#include "shipview/ship_list_frame.h"
#include "ui/dialogs/message_box.h"
#include "ui/get_event.h"
#include "ui/input_state.h"
#include "ui/modal_run.h"
#include "ui/ui_state.h"
#include "ui/widgets/button.h"
#include "ui/window_stack.h"

namespace hullcat {

namespace {

constexpr uint16_t kEveryone = 0xFFFF;
constexpr uint8_t kTitleAccent = 2;

// The click areas over the race names of the detail panel: four rows of three
// columns, player 1 at the top left, going down.
constexpr int kRaceAreaX[] = {297, 412, 527};
constexpr int kRaceAreaY[] = {400, 416, 432, 448};
constexpr int kRaceAreaWidth = 114, kRaceAreaHeight = 15;
constexpr int kRacesPerColumn = 4;

constexpr char kMarksFullText[] =
    "No more than 4 hulls can be marked. Insert on a marked hull unmarks it, Delete "
    "clears the marks.";
constexpr char kComparisonTitle[] = "Compare Hulls";

// The list and title part of the screen: a race switch repaints only this much of
// the next list's window, which shows the same hull on the right.
constexpr int16_t kListPartRight = 280, kListPartBottom = 400;

Button* MakeButton(int16_t id, int x, int y, int width, int height, const char* label,
                   uint16_t state, int16_t hotKey, const char* help) {
  auto* button = new Button(id, x, y, width, height, label, state, hotKey);
  if (button != nullptr && help != nullptr) button->SetHelpText(help);
  return button;
}

int CurrentHull(const ShipListBox* list) {
  return list != nullptr ? ShipListHull(list->current) : 0;
}

}  // namespace

int16_t RaceAreaId(int player) {
  return static_cast<int16_t>(CommandId(ShipListCommand::kFirstRaceArea) - 1 + player);
}

// Undoes RaceAreaId. The 0 for other commands is no player's number, so OpenShipList can use it as
// "no race clicked".
int RaceAreaPlayer(int16_t command) {
  if (command < CommandId(ShipListCommand::kFirstRaceArea) ||
      command > CommandId(ShipListCommand::kLastRaceArea)) {
    return 0;
  }
  return command - CommandId(ShipListCommand::kFirstRaceArea) + 1;
}

std::string ShipListTitle(int raceItem) {
  // Race items run one above the player numbers, so 2 to kPlayerCount + 1 name a player; any other
  // item means all ships.
  if (raceItem < 2 || raceItem > kPlayerCount + 1) return "All Ships:";
  return ships.playerNames[raceItem - 1].adjective + " Ships:";
}

uint16_t FunctionScreenPlayerMask(int raceItem) {
  if (raceItem < 2 || raceItem > kPlayerCount + 1) return kEveryone;
  // Bit p stands for player p: item 4 is player 3 and gives 1 << 3 = 8.
  return static_cast<uint16_t>(1u << (raceItem - 1));
}

// Passes no buffer, to get only the number. The masks must stay the same as in the collecting call
// of ShowFunctions, which sizes its block by this count.
int CountScreenFunctions(int hull) {
  return CollectHullFunctions(hull, nullptr, 0, 0, kEveryone, kEveryone, 0);
}

ShipListWindow::ShipListWindow() : Window(0, 0, 639, 479, 0) {}

void ShipListWindow::Draw() {
  DrawShipListFrame(ShipListTitle(ChosenRaceItem()));
  // Sets the F1 button's state as well as drawing the values, so it must precede Group::Draw,
  // which paints the buttons. It restores the pen on return, which is why the accent colour is set
  // again for the labels.
  ShowDetailPanel(CurrentHull(list), functionButton);
  pen.textAccentColor = kPanelColor;
  DrawShipDetailLabels();
  pen.textAccentColor = kTitleAccent;
  Group::Draw();
}

bool ShipListWindow::HandleEvent(const Event& event, int pass) {
  // Printable characters are taken before the children see them, and the first one typed is handed
  // to the type-ahead. A button on this screen therefore needs a hot key outside 32 to 126, as ESC
  // and F1 to F3 are.
  if (event.kind == evKey && event.code >= 32 && event.code <= 126) {
    StartTypeAhead(list, static_cast<char>(event.code));
    return true;
  }
  if (event.kind == evKey && event.code == kbIns) {
    ToggleMark();
    return true;
  }
  if (event.kind == evKey && event.code == kbDel) {
    ClearMarks();
    return true;
  }
  if (event.kind == evCommand && event.code == CommandId(ShipListCommand::kFunctionButton)) {
    ShowFunctions();
    return true;
  }
  if (event.kind == evCommand && event.code == CommandId(ShipListCommand::kCompareButton)) {
    ShowComparison(HullsToCompare(shell.marks, CurrentHull(list)));
    return true;
  }
  if (event.kind == evCommand && event.code == CommandId(ShipListCommand::kChartButton)) {
    if (list != nullptr) ShowListChart(*list);
    return true;
  }
  // Falls through instead of returning true, so the event still reaches Window::HandleEvent.
  if (event.kind == evCommand && event.code == cmListMoved &&
      event.arg == CommandId(ShipListCommand::kList) && pass == 0) {
    SetChildState(this, CommandId(ShipListCommand::kFunctionButton), sfDisabled,
                  CountScreenFunctions(CurrentHull(list)) == 0);
  }
  return Window::HandleEvent(event, pass);
}

void ShipListWindow::ShowFunctions() {
  const int hull = CurrentHull(list);
  const int count = CountScreenFunctions(hull);
  if (count == 0) return;
  auto* entries = static_cast<FunctionEntry*>(
      AllocZeroed(static_cast<uint32_t>(count * sizeof(FunctionEntry))));
  if (entries == nullptr) return;
  // The second call fills the block that the first one measured. It collects for all players; the
  // chosen race affects only the sorting and what the function screen marks.
  CollectHullFunctions(hull, entries, count, 0, kEveryone, kEveryone, 0);
  const uint16_t playerMask = FunctionScreenPlayerMask(ChosenRaceItem());
  SortFunctionList(entries, count, CompareFunctionEntries, playerMask);
  ShowShipFunctions(entries, count, playerMask, 1, 0);
  // The function screen works on this block without copying it, so it is freed only after that
  // screen has closed.
  FreeBlock(entries);
}

void ShipListWindow::ToggleMark() {
  // Without a list CurrentHull gives 0, and Toggle has to answer that with a result that returns
  // early, because the code below uses the list unchecked.
  const MarkChange change = shell.marks.Toggle(CurrentHull(list));
  if (change == MarkChange::kRefused) {
    MessageBox(kMarksFullText, kComparisonTitle);
    return;
  }
  if (change == MarkChange::kNoHull) return;
  HidePointer();
  // A mark that goes moves the later ones up a place: every row may change.
  if (change == MarkChange::kUnmarked) {
    DrawView(list);
  } else {
    list->RedrawCurrentRow();
  }
  // Moves on one row after marking and unmarking alike, so pressing Insert repeatedly works down
  // the list.
  list->SetCurrent(list->current + 1, 1);
}

void ShipListWindow::ClearMarks() {
  if (shell.marks.count == 0) return;
  shell.marks.Clear();
  if (list != nullptr) DrawView(list);
}

ShipListWindow* BuildShipListWindow(int preselect) {
  BuildShipList(ChosenRaceItem(), shell.sortMode, shell.otherSortField);
  auto* window = new ShipListWindow();
  if (window == nullptr) return nullptr;
  auto* list = new ShipListBox(16, 50, 280, 370, CommandId(ShipListCommand::kList));
  // Happens before the list is visible, so ShipListBox::SetCurrent moves the cursor without
  // drawing the detail panel. 0 means no hull is asked for and leaves the cursor alone.
  if (list != nullptr && preselect != 0) list->Preselect(preselect);
  window->list = list;
  Insert(window, list);
  if (list != nullptr) MakeCurrent(list, window);
  for (int p = 1; p <= kPlayerCount; ++p) {
    // Player 6 lands in column (6 - 1) / 4 = 1 and row (6 - 1) % 4 = 1, at x 412 and y 416.
    Insert(window, MakeButton(RaceAreaId(p), kRaceAreaX[(p - 1) / kRacesPerColumn],
                              kRaceAreaY[(p - 1) % kRacesPerColumn], kRaceAreaWidth,
                              kRaceAreaHeight, "", bfInvisible, 0, nullptr));
  }
  Button* const exit =
      MakeButton(cmCancel, 15, 440, 115, 25, "ESC - Exit", 0, kbEsc, "Back to main screen");
  Insert(window, exit);
  window->functionButton = MakeButton(CommandId(ShipListCommand::kFunctionButton), 595, 262, 25, 20,
                                      "F1", 0, kbF1, "Show ship function details");
  // The list needs the button too: its cursor moves redraw the detail panel, which switches the
  // button on or off.
  if (list != nullptr) list->functionButton = window->functionButton;
  Insert(window, window->functionButton);
  Insert(window, MakeButton(CommandId(ShipListCommand::kCompareButton), 15, 400, 130, 25,
                            "F2 - Compare", 0, kbF2, "Compare the hulls marked with Insert"));
  Insert(window, MakeButton(CommandId(ShipListCommand::kChartButton), 151, 400, 130, 25,
                            "F3 - Chart", 0, kbF3, "Chart the list by its sort order"));
  // Without its list or the way back the screen could not be used or left.
  if (list == nullptr || exit == nullptr) {
    delete window;
    return nullptr;
  }
  return window;
}

int OpenShipList(int preselect) {
  ShipListWindow* const window = BuildShipListWindow(preselect);
  if (window == nullptr) {
    // After a race switch the old list is still on the screen: show what lies
    // beneath it again.
    ResetClip();
    HidePointer();
    RepaintStack(ui.topWindow);
    return 0;
  }
  ShipListBox* const list = window->list;
  OpenWindow(window, true);
  // After a race switch the window was drawn under the clip left by the previous call. From here
  // on the whole screen must be paintable again, for the detail panel too.
  ResetClip();

  int next = 0;
  bool switched = false;
  RunModalLoop(0, [&](const Event& event) {
    const int player = event.kind == evCommand ? RaceAreaPlayer(event.code) : 0;
    // Reacts only to a race that can build the hull on the panel and whose list is not already
    // open; other clicks on the names change nothing.
    if (player != 0 && detailPanel.raceCanBuild[player] && player != ChosenRaceItem() - 1) {
      // The race item must be changed before the next window is built, because BuildShipList and
      // the title read it. The hull under the cursor is returned so that the next list opens on
      // it.
      SetChosenRaceItem(player + 1);
      next = CurrentHull(list);
      switched = true;
      return ModalEnd::kCloseBare;
    }
    if (event.kind == evCommand && event.code == cmCancel) {
      PickShownHull();
      return ModalEnd::kClose;
    }
    return ModalEnd::kGoOn;
  });
  // Stays set beyond the return on purpose: the next OpenShipList draws its window under it and
  // then lifts it, also when no window could be built.
  if (switched) SetClip(0, 0, kListPartRight, kListPartBottom);
  return next;
}

void RunShipListLoop(int hull) {
  // The test comes last because a first call with 0 is valid and opens the list without a
  // preselected hull. Leaving with ESC returns 0 and ends the loop.
  do {
    hull = OpenShipList(hull);
  } while (hull != 0);
}

}  // namespace hullcat
