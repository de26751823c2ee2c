// The shell's state: what the main screen lets the user choose for the ship list,
// kept for the whole run (the sort mode, the value of the sort buttons, and the hull
// field that the fourth sort button, "Other...", sorts by), the hulls marked for the
// comparison, the hull the main screen shows, the main screen's windows and the
// keyboard vector found at start; and the shell's reset.
#pragma once

#include <cstdint>

#include "platform/input/keyboard_vector.h"
#include "shell/hull_marks.h"
#include "shiplist/ship_list.h"
#include "shiplist/sorted_ship_list.h"

namespace hullcat {

class ButtonGroup;
class MainWindow;
class RaceList;

constexpr int kDefaultSortMode = kSortByName;
constexpr int kDefaultOtherSortField = kHullTech;

// `shell = {}` is the state at the start of the program.
struct ShellState {
  int sortMode = kDefaultSortMode;              // kSortByName .. kSortByOther
  int otherSortField = kDefaultOtherSortField;  // byte offset of a numeric HullSpec field
  // The hulls marked for the comparison, kept for the whole run (hull_marks.h).
  HullMarks marks;
  // The hull whose picture and name the main screen shows (shown_hull.h).
  int16_t shownHull = 0;
  // The main window and two of its children while it exists, else nullptr
  // (main_window.h).
  MainWindow* mainWindow = nullptr;
  RaceList* raceList = nullptr;
  ButtonGroup* sortGroup = nullptr;
  // The keyboard vector found at start, put back on the way out (exit_handler.h).
  platform::KeyboardVector savedKeyboardVector = nullptr;
};

extern ShellState shell;

// Back to sorting by name, with "Other..." on the tech level, no hull marked, and
// no screen known to be open (the windows are forgotten, not deleted).
void ResetBrowseState();

}  // namespace hullcat
