// The main screen: the race list, the four sort buttons (the fourth sorts by a hull
// field chosen from a menu), the buttons of the engines, beam weapons and torpedo
// systems, the name and picture of the shown hull with a click area over the
// picture, and the buttons to view the list, to read the manual and to leave. It stays at the
// bottom of the window stack for the whole run; the other screens open above it.
#pragma once

#include <cstdint>

#include "shell/race_list.h"
#include "shiplist/sorted_ship_list.h"
#include "ui/button_group.h"
#include "ui/command_ranges.h"
#include "ui/window.h"

namespace hullcat {

// The main screen's view ids and commands besides the framework's (cmOk, cmCancel,
// cmHelp), in the main screen's range (ui/command_ranges.h).
enum class MainCommand : int16_t {
  kFirstSortButton = 101,  // the button of sort mode m is kFirstSortButton - 1 + m
  kLastSortButton = 149,
  kPictureArea = 150,  // the click area over the hull picture
  kRaceList = 151,
  kEnginesButton = 152,  // the component screens
  kBeamsButton = 153,
  kTorpedoesButton = 154,
};
static_assert(InCommandRange(MainCommand::kFirstSortButton, CommandRange::kMainScreen) &&
              InCommandRange(MainCommand::kRaceList, CommandRange::kMainScreen));

// The sort button of a sort mode (sort_modes.h), and the other way round: the sort
// mode whose button sends `command`, 0 for a command of none.
int16_t SortButtonId(int mode);
int SortModeOfCommand(int16_t command);

// The component kind whose button sends `command` (kComponentEngine, kComponentBeam,
// kComponentTorpedo), 0 for a command of none.
int ComponentKindOfCommand(int16_t command);

class MainWindow : public Window {
 public:
  MainWindow();

  void Draw() override;
};

// The main window and two of its children while it exists, else nullptr:
// shell.mainWindow, shell.raceList and shell.sortGroup (browse_state.h).

// Makes the main window with its children (sorting by name, the race list current)
// and opens it with drawing. Without memory for the window nothing is opened.
void BuildMainWindow();

// The race list's current item (kAllShipsItem without a race list).
int ChosenRaceItem();
// Moves the race list's cursor to `item` without drawing.
void SetChosenRaceItem(int item);

// Marks the sort button of `mode` and makes it the sort mode of the ship list.
void SetSortMode(int mode);

// Closes the main window when it is the top window (at the end of the run).
void CloseMainWindow();

// Forgets the main window's views (after the window stack let go of it).
void ForgetMainWindow();

}  // namespace hullcat
