// The popup chooser: the pending choices (see choice_list.h) in a small bordered
// window right under the view that asked for it, until the user picks one.
//
// Placing: the anchor view (a button, through the anchor query) gives the point
// just under its lower right corner; the popup's right edge is there and its top
// just below. A popup that would leave the screen on the left flips to the right
// of that point (it moves right by width - 20); one that would leave it at the
// bottom moves up until its bottom is row 479. With `rows` 16-pixel rows the popup
// is 16 rows + 7 pixels high; a list of more choices than rows has a scroll bar.
//
// When every choice fits, the popup opens one row high and unrolls by two rows each
// timer tick; the cursor starts on the choice with the value `current` (else on the
// first choice).
//
// Choosing: Enter, or a press and release of a mouse button on a choice (moving the
// pointer alone only moves the cursor), gives the value under the cursor; ESC and a
// click outside give -1. The popup is closed (what it covered repainted) and
// cmPopupClosed {arg: anchorId} is posted, so that the anchor button rises again.
#pragma once

#include <cstdint>

#include "ui/command_ranges.h"
#include "ui/dialogs/choice_list.h"
#include "ui/window.h"

namespace hullcat {

// rows = kChooserRowsAsNeeded: one row per choice, at least 3, at most 20.
constexpr int kChooserRowsAsNeeded = -1;
constexpr int kMaxChooserRowsAsNeeded = 20;
// The view id of the popup's list, in the dialogs' range (ui/command_ranges.h).
constexpr int16_t kChooserListId = RangeStart(CommandRange::kDialogs) + 99;

// Runs the chooser over the pending choices (which it takes over and gives back)
// and gives the chosen value, or -1. Without pending choices it gives -1 at once.
int32_t RunChooser(int width, int rows, int32_t current, int16_t anchorId);
// The same as RunChooser (the name the screens call it by).
int32_t PopupChooser(int width, int rows, int32_t current, int16_t anchorId);

struct ChooserPopup {
  Window* window = nullptr;
  ChoiceList* list = nullptr;
  int16_t fullBottom = 0;  // the window's bottom once unrolled
};

// The popup over the pending choices, placed and ready to open (one row high when
// it will unroll, unless the built-in option bits say no popup animation); nothing
// (and the choices given back) without choices or memory.
ChooserPopup BuildChooser(int width, int rows, int32_t current, int16_t anchorId);

}  // namespace hullcat
