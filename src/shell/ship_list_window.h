// The ship list screen: the sorted list of the hulls the chosen race can build on
// the left, the detail panel of the hull under the cursor on the right. A click on
// the name of another race that can build the hull opens that race's list with the
// same hull selected; F1 opens the function screen of the hull; ESC goes back to
// the main screen. Insert marks hulls for the comparison and Delete clears the
// marks, F2 compares (comparison_window.h), F3 charts the list (list_chart_window.h):
// keys of codes from 100h up, as the keys 32 to 126 belong to the type-ahead.
#pragma once

#include <cstdint>
#include <string>

#include "shell/ship_list_box.h"
#include "ui/command_ranges.h"
#include "ui/window.h"

namespace hullcat {

// The ship list screen's view ids and commands besides the framework's (cmCancel), in
// its range (ui/command_ranges.h).
enum class ShipListCommand : int16_t {
  kFirstRaceArea = 201,  // the click area over player p's name: kFirstRaceArea - 1 + p
  kLastRaceArea = 211,
  kList = 250,
  kFunctionButton = 251,  // F1
  kCompareButton = 252,   // F2
  kChartButton = 253,     // F3
};
static_assert(InCommandRange(ShipListCommand::kFirstRaceArea, CommandRange::kShipList) &&
              InCommandRange(ShipListCommand::kFunctionButton, CommandRange::kShipList));

// The click area over a player's name, and the player whose area sends `command`
// (0 for a command of none).
int16_t RaceAreaId(int player);
int RaceAreaPlayer(int16_t command);

class ShipListWindow : public Window {
 public:
  ShipListWindow();

  void Draw() override;
  bool HandleEvent(const Event& event, int pass) override;

  ShipListBox* list = nullptr;
  // The F1 button, which the detail panel's answer switches (ship_list_box.h).
  View* functionButton = nullptr;

 private:
  void ShowFunctions();
  // Insert: marks or unmarks the current hull and moves the cursor down a row; a
  // fifth mark is refused with a message.
  void ToggleMark();
  // Delete: no hull marked any more.
  void ClearMarks();
};

// The title of the ship list of a race list item: "All Ships:" or the race's
// adjective and " Ships:".
std::string ShipListTitle(int raceItem);

// Whose functions the function screen shows as available: everybody's for all
// ships, else only the chosen player's.
uint16_t FunctionScreenPlayerMask(int raceItem);

// The functions of the hull the function screen lists: its own and the universal
// ones, for every player and level.
int CountScreenFunctions(int hull);

// The list of the chosen race in the chosen order, in its window with the race click
// areas and the buttons, `preselect` (if not 0) under the cursor; not opened yet.
// nullptr without memory for the window, its list or its ESC button.
ShipListWindow* BuildShipListWindow(int preselect);

// One visit of the ship list of the chosen race, `preselect` (if not 0) under the
// cursor. Gives the hull to select in the next list after a race switch, or 0 when
// the user went back to the main screen (which then shows another random hull).
int OpenShipList(int preselect);

// Ship lists one after another while the user switches races, starting with `hull`
// (0: none) selected.
void RunShipListLoop(int hull);

}  // namespace hullcat
