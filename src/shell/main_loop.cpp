/*
 * Runs the main screen by taking one event at a time and sending it to the matching action. Keys
 * go to HandleKey, and commands are tried as sort modes, then as component kinds, then one by one
 * in the switch. The sort keys post the command of a sort button instead of changing the mode, so
 * keys and buttons take the same path. The loop ends on cmCancel or on an ESC that arrives as a
 * key.
 */
#include "shell/main_loop.h"

#include <span>

#include "shell/browse_state.h"
#include "shell/component_window.h"
#include "shell/main_window.h"
#include "shell/ship_list_window.h"
#include "shell/shown_hull.h"
#include "shiplist/ship_list.h"
#include "shiplist/shiplist_state.h"
#include "shiplist/sort_modes.h"
#include "ui/dialogs/message_box.h"
#include "ui/event_queue.h"
#include "ui/get_event.h"
#include "util/program_settings.h"
#include "viewer/text_viewer.h"

namespace hullcat {

namespace {

// Both values lie outside the player numbers 1 and up, so PictureClickRace can return them in
// place of a player.
constexpr int kNobody = -1;
constexpr int kSeveralRaces = 0;

constexpr char kInformationText[] =
    "Compile Date: 2020-04-18\rCompile Options: col256 pic256 G+ \rVNT Version: v1.1.20";

// Whether the key ends the loop: ESC reaches the loop as a key only when the ESC
// button could not be made.
bool HandleKey(int16_t key) {
  switch (key) {
    case kbEsc:
      return true;
    case kbAltI:
      ShowInformation();
      break;
    case kbCtrlDown:
    case kbAltDown:
      // The loop picks this command up on a later pass and also asks for a field if the new mode
      // needs one.
      PostCommand(SortButtonId(NextSortMode(shell.sortMode)), 0);
      break;
    case kbCtrlUp:
    case kbAltUp:
      PostCommand(SortButtonId(PreviousSortMode(shell.sortMode)), 0);
      break;
    default:
      break;
  }
  return false;
}

// The manual beside the program in the text viewer.
void OpenManual() {
  ViewTextFile(settings.programDirectory + "hullcat.doc");
}

void OpenPictureList() {
  const int race = PictureClickRace(shell.shownHull);
  if (race == kNobody) return;
  // Items lie one above the race: several races (0) open item 1, player 3 opens item 4.
  SetChosenRaceItem(race + 1);
  RunShipListLoop(shell.shownHull);
}

}  // namespace

int NextSortMode(int mode) {
  const std::span<const SortModeRow> modes = SortModes();
  // Stops before the last mode, so the last one and an unknown one both go on to the first.
  for (size_t i = 0; i + 1 < modes.size(); ++i) {
    if (modes[i].mode == mode) return modes[i + 1].mode;
  }
  return modes.front().mode;
}

int PreviousSortMode(int mode) {
  const std::span<const SortModeRow> modes = SortModes();
  // Starts at the second mode, so the first one and an unknown one both go back to the last.
  for (size_t i = 1; i < modes.size(); ++i) {
    if (modes[i].mode == mode) return modes[i - 1].mode;
  }
  return modes.back().mode;
}

int PictureClickRace(int hull) {
  if (!IsValidHull(hull)) return kNobody;
  int candidate = kNobody;
  for (int p = 1; p <= kPlayerCount; ++p) {
    for (int16_t slot : ships.trueHulls[p - 1]) {
      // A hull in the lists of players 3 and 8 takes the candidate from -1 to 3 and then to 0,
      // where further matches leave it.
      if (slot == hull) candidate = candidate == kNobody ? p : kSeveralRaces;
    }
  }
  return candidate;
}

void ShowInformation() {
  MessageBox(kInformationText, "Info");
}

void RunMainLoop() {
  for (;;) {
    Event event;
    GetEvent(gfKeys, event);
    if (event.kind == evKey) {
      if (HandleKey(event.code)) return;
      continue;
    }
    // Zero means that the command is no sort button, and the event goes on to the next test.
    if (const int mode = SortModeOfCommand(event.code); mode != 0) {
      SetSortMode(mode);
      // The mode is set first; the field is asked for afterwards, for modes whose row says so.
      if (FindSortMode(mode)->choosesField) ChooseOtherSortField();
      continue;
    }
    if (const int kind = ComponentKindOfCommand(event.code); kind != 0) {
      OpenComponentScreen(kind);
      continue;
    }
    switch (event.code) {
      case cmHelp:
        OpenManual();
        break;
      case cmOk:
        RunShipListLoop(0);
        break;
      case cmListChosen:
        // A double click in the race list; the popup chooser's list chooses too.
        if (event.arg == CommandId(MainCommand::kRaceList)) RunShipListLoop(0);
        break;
      case CommandId(MainCommand::kPictureArea):
        OpenPictureList();
        break;
      case cmCancel:
        return;
      default:
        break;
    }
  }
}

}  // namespace hullcat
