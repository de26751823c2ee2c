// The main loop of the program: the event loop of the main screen. It opens the
// ship list of the chosen race (ENTER, a double click in the race list, a click on
// the hull picture), steps and sets the sort order, opens the manual and the
// information box, and returns when the user leaves (ESC).
#pragma once

namespace hullcat {

// The sort mode after and before `mode` in the order of the sort buttons, going round
// from the last to the first and back (sort_modes.h); for a number that names no
// sort mode, the first and the last.
int NextSortMode(int mode);
int PreviousSortMode(int mode);

// Whose list a click on the picture of `hull` opens: the one player whose truehull
// row lists it (as player number), 0 (all ships) when it is listed more than once
// (by two races or twice by one), -1 when no race builds it (nothing opens).
int PictureClickRace(int hull);

// The information box (Alt-I).
void ShowInformation();

// The "Other..." menu of the hull fields the "Other..." sort mode can sort by; a
// choice becomes shell.otherSortField, cancelling keeps it.
void ChooseOtherSortField();

// Runs until the user leaves the main screen.
void RunMainLoop();

}  // namespace hullcat
