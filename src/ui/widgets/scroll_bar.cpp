/*
 * Draws a vertical scroll bar for a ListBox and works its arrows. The bar stores no position: it
 * reads count and topItem from the list, which must outlive it. An arrow click calls the list's
 * SetCurrent, and the cmListScrolled posted for the shared id brings the bar back to redraw its
 * track. Layout enables or disables the bar by the item count, so it has to run again when that
 * count changes.
 */
#include "ui/widgets/scroll_bar.h"

#include <algorithm>

#include "graphics/draw_state.h"
#include "graphics/drawing.h"
#include "graphics/frames.h"
#include "graphics/graphics_mode.h"
#include "ui/group.h"
#include "ui/input_state.h"
#include "ui/widgets/button_face.h"

namespace hullcat {

namespace {

constexpr int kTrackGap = 22;
constexpr uint8_t kTrackDither = 0x80;  // colours 0 and 8
constexpr uint8_t kThumbDither = 0x61;  // colours 1 and 6
constexpr uint8_t kThumbLight256 = 59;
constexpr uint8_t kThumbDark256 = 52;
constexpr char kUpArrow[] = "\x1E";
constexpr char kDownArrow[] = "\x1F";

enum class Zone { kNone, kUp, kTrack, kDown };

}  // namespace

ScrollBar::ScrollBar(int x1, int y1, int x2, int y2, int16_t visibleRows, ListBox* listBox)
    : View(x1, y1, x2, y2, listBox != nullptr ? listBox->id : 0), rows(visibleRows), list(listBox) {
  Layout();
}

void ScrollBar::Layout() {
  // With 10 visible rows, 10 items leave the bar disabled and 11 enable it.
  if (list != nullptr && rows < list->count) {
    upState = downState = 0;
    state &= static_cast<uint16_t>(~sfDisabled);
  } else {
    upState = downState = sfDisabled;
    state |= sfDisabled;
  }
}

void ScrollBar::DrawTrack() {
  const int y1 = top + kTrackGap, y2 = bottom - kTrackGap;
  DrawRaisedFrame(left, y1 - 1, right, y2 + 1);
  const int x1 = left + 1, x2 = right - 1;
  const int count = list != nullptr ? list->count : 0;
  // For zero or more rows, this return also keeps a count of 0 out of the divisions below.
  if (count <= rows) {
    FillRect(x1, y1, x2, y2, kTrackDither);
    return;
  }
  // Limited so that first - 1 + rows is at most count, which keeps the thumb inside the track.
  const int first = std::min<int>(list->topItem, count - rows + 1);
  // For a track 200 pixels long, 50 items, 10 rows and first item 11, the thumb runs from y1 + 40
  // to y1 + 80.
  const int t1 = y1 + static_cast<int>(static_cast<int32_t>(y2 - y1) * (first - 1) / count);
  const int t2 = y1 + static_cast<int>(static_cast<int32_t>(y2 - y1) * (first - 1 + rows) / count);
  if (t1 > y1) FillRect(x1, y1, x2, t1 - 1, kTrackDither);
  if (t2 < y2) FillRect(x1, t2 + 1, x2, y2, kTrackDither);
  if (Uses256Colors()) {
    pen.drawColor = kThumbLight256;
    HLine(x1, t1, x2);
    VLine(x1, t1, t2);
    pen.drawColor = kThumbDark256;
    HLine(x1 + 1, t2, x2);
    VLine(x2, t1 + 1, t2);
  } else {
    DrawRaisedFrame(x1, t1, x2, t2);
  }
  // A thumb too low to have an inside gets only its edges.
  if (t2 - 1 > t1) FillRect(x1 + 1, t1 + 1, x2 - 1, t2 - 1, kThumbDither);
}

void ScrollBar::Draw() {
  if ((state & sfDisabled) != 0) return;
  DrawTrack();
  DrawButtonFace(left, top, right, top + kScrollArrowHeight, kUpArrow, upState);
  DrawButtonFace(left, bottom - kScrollArrowHeight, right, bottom, kDownArrow, downState);
}

void ScrollBar::ReleaseArrows() {
  const bool wasPressed = ((upState | downState) & bfPressed) != 0;
  upState &= static_cast<uint16_t>(~bfPressed);
  downState &= static_cast<uint16_t>(~bfPressed);
  // This runs for each mouse event off the arrows, so it redraws only if one was sunk.
  if (wasPressed) DrawView(this);
}

bool ScrollBar::HandleEvent(const Event& event, int) {
  if ((state & sfDisabled) != 0) return false;
  if (event.kind == evCommand) {
    // Only the track depends on the scroll position, so the arrows are not drawn again.
    if (event.code == cmListScrolled && event.arg == id && (state & sfVisible) != 0) {
      HidePointer();
      DrawTrack();
    }
    return false;
  }
  if (event.kind != evMouse) return false;

  const int y = event.code, x = event.arg;
  Zone zone = Zone::kNone;
  if (Contains(this, y, x)) {
    if (y <= top + kScrollArrowHeight) {
      zone = Zone::kUp;
    } else if (y >= bottom - kScrollArrowHeight) {
      zone = Zone::kDown;
    } else {
      zone = Zone::kTrack;
    }
  }
  // The track takes the click and the capture but does not move the list.
  if (zone == Zone::kNone || zone == Zone::kTrack) {
    ReleaseArrows();
    if (zone == Zone::kNone) return false;
    SetCapture(owner, this);
    return true;
  }

  SetCapture(owner, this);
  uint16_t& arrow = zone == Zone::kUp ? upState : downState;
  uint16_t& other = zone == Zone::kUp ? downState : upState;
  if ((event.extra & mbButtons) != 0) {
    // Repeated events of a held button change nothing and draw nothing; sliding onto the other
    // arrow moves the press there.
    if ((arrow & bfPressed) == 0 || (other & bfPressed) != 0) {
      arrow |= bfPressed;
      other &= static_cast<uint16_t>(~bfPressed);
      DrawView(this);
    }
  } else if ((arrow & bfPressed) != 0) {
    // An arrow acts on the release, and only if it was pressed before.
    ReleaseArrows();
    if (list != nullptr) {
      if (zone == Zone::kUp) {
        // With topItem 5 and 10 rows, Up asks for item 4 and Down for 15, the nearest items out of
        // view, so the list scrolls and the cursor goes along. If 4 is a heading, direction 1
        // leads to 5 and AdjustTop still shows 4.
        list->SetCurrent(list->topItem - 1, 1);
      } else {
        list->SetCurrent(list->topItem + rows, 1);
      }
    }
  }
  return true;
}

void ScrollBar::SetState(uint16_t bits, bool on) {
  const uint16_t before = state;
  View::SetState(bits, on);
  // Without the capture the bar may miss the release, so the arrows are raised here.
  if ((before & sfCaptured) != 0 && (state & sfCaptured) == 0) ReleaseArrows();
}

}  // namespace hullcat
