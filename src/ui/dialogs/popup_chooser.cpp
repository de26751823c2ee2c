/*
 * Lets the user pick one value from the pending choices in a small window placed at an anchor
 * view. BuildChooser takes the choices over, puts them in a list and works out the window's
 * rectangle; RunChooser opens the result and runs its own event loop until something is chosen or
 * cancelled. While the window is shorter than its full height, timer ticks drive Unroll. The
 * anchor is told of the end through a posted command.
 */
#include "ui/dialogs/popup_chooser.h"

#include <algorithm>

#include "ui/event_queue.h"
#include "ui/get_event.h"
#include "ui/ui_state.h"
#include "ui/widgets/key_table.h"
#include "ui/widgets/scroll_bar.h"
#include "ui/window_stack.h"
#include "util/builtin_settings.h"
#include "util/program_settings.h"

namespace hullcat {

namespace {

constexpr int kMinChooserRowsAsNeeded = 3;
constexpr int kScreenBottom = 479;
constexpr int kFrameHeight = 7;
// More rows than this would not fit on the screen.
constexpr int kMaxChooserRows = (kScreenBottom - kFrameHeight) / kListRowHeight;
constexpr int kListInset = 4;
constexpr int kListRightInset = 25;  // room for the scroll bar
constexpr int kScrollBarRoom = 21;
constexpr int kScrollBarLeftOfRight = 24;
constexpr int kFlipOverlap = 20;
constexpr int kRolledUpHeight = 23;
constexpr int kUnrollStepsPerTick = 2;

int ChoiceCount(const ChoiceItem* items) {
  int n = 0;
  for (; items != nullptr; items = items->next)
    ++n;
  return n;
}

// One tick of the unrolling: two more rows, each showing one more choice above.
void Unroll(const ChooserPopup& popup) {
  // A popup of five rows starts 23 pixels high and grows to 55, then 87, which is 16 * 5 + 7.
  // Growing in whole rows from one row makes it land exactly on fullBottom.
  bool grown = false;
  for (int step = 0; step < kUnrollStepsPerTick; ++step) {
    if (popup.window->bottom >= popup.fullBottom) break;
    popup.window->bottom = static_cast<int16_t>(popup.window->bottom + kListRowHeight);
    popup.list->bottom = static_cast<int16_t>(popup.list->bottom + kListRowHeight);
    if (popup.list->topItem > 1) --popup.list->topItem;
    grown = true;
  }
  if (!grown) return;
  popup.list->AdjustTop();
  DrawView(popup.window);
}

}  // namespace

ChooserPopup BuildChooser(int width, int rows, int32_t current, int16_t anchorId) {
  ChooserPopup popup;
  ChoiceItem* items = TakePendingChoices();
  if (items == nullptr) return popup;
  const int count = ChoiceCount(items);
  // From here on the list holds the choices, so the later failure paths delete the list instead of
  // calling FreeChoices.
  auto* list = new ChoiceList(0, 0, 0, 0, kChooserListId, items);
  if (list == nullptr) {
    FreeChoices(items);
    return popup;
  }
  // As needed, 2 choices get 3 rows and 50 get 20 rows with a scroll bar. An explicit number is
  // held between 1 and what the screen can take.
  if (rows == kChooserRowsAsNeeded) {
    rows = std::clamp(count, kMinChooserRowsAsNeeded, kMaxChooserRowsAsNeeded);
  } else {
    rows = std::clamp(rows, 1, kMaxChooserRows);
  }

  int16_t reply[2] = {0, 0};  // (y, x)
  SendAnchorQuery(ui.topWindow, anchorId, reply);
  int x2 = reply[1];
  int x1 = x2 - width;
  int y1 = reply[0];
  int y2 = y1 + kListRowHeight * rows + kFrameHeight;
  // With width 200 and an anchor at x 150, x1 is -50; adding 180 moves the popup to 130..330.
  if (x1 < 0) {
    x1 += width - kFlipOverlap;
    x2 += width - kFlipOverlap;
  }
  if (y2 > kScreenBottom) {
    // y1 must move before y2 is overwritten, because the overhang is computed from the old y2.
    // Five rows from y 450 would end at 537, so the popup moves up 58 to 392..479.
    y1 -= y2 - kScreenBottom;
    y2 = kScreenBottom;
  }

  list->left = static_cast<int16_t>(x1 + kListInset);
  list->top = static_cast<int16_t>(y1 + kListInset);
  list->right = static_cast<int16_t>(x1 + width - kListRightInset);
  list->bottom = static_cast<int16_t>(list->top + kListRowHeight * rows);
  list->state |= lfPopup;
  list->SelectValue(current);

  auto* window = new Window(x1, y1, x2, y2, 0);
  if (window == nullptr) {
    delete list;
    return popup;
  }
  window->state |= wfCloseOnOutsideClick;
  // Without its keys ESC could not close the popup (and the end of the input, which
  // turns every key into ESC, would never end the program): no popup then.
  auto* keys = new KeyTable();
  if (keys == nullptr) {
    delete window;
    delete list;
    return popup;
  }
  Insert(window, keys);
  // No scroll bar is needed, so the list takes over its room and ends 4 pixels from the right
  // edge, like its left inset.
  if (rows >= count) {
    list->right = static_cast<int16_t>(list->right + kScrollBarRoom);
    if ((settings.optionBits & kOptionPopupBit) == 0) {
      // Only the window and the list shrink to one row; y2 keeps the full height and goes into
      // fullBottom below.
      window->bottom = static_cast<int16_t>(window->top + kRolledUpHeight);
      list->bottom = static_cast<int16_t>(list->top + kListRowHeight);
      list->AdjustTop();
    }
  } else {
    Insert(window, new ScrollBar(x2 - kScrollBarLeftOfRight, y1 + kListInset, x2 - kListInset,
                                 y2 - kListInset, static_cast<int16_t>(rows), list));
  }
  Insert(window, list);
  MakeCurrent(list, window);
  popup.window = window;
  popup.list = list;
  popup.fullBottom = static_cast<int16_t>(y2);
  return popup;
}

int32_t RunChooser(int width, int rows, int32_t current, int16_t anchorId) {
  const ChooserPopup popup = BuildChooser(width, rows, current, anchorId);
  if (popup.window == nullptr) return -1;
  OpenWindow(popup.window, true);
  int32_t result = -1;
  for (bool done = false; !done;) {
    Event event;
    // Ticks are requested only while there is something left to unroll; after that the loop waits
    // for commands alone.
    GetEvent(popup.window->bottom < popup.fullBottom ? gfTicks : 0, event);
    if (event.kind == evTick) {
      Unroll(popup);
      continue;
    }
    if (event.kind != evCommand) continue;
    switch (event.code) {
      case cmListChosen:
        // A choice reported by a list with another id is ignored; the popup's own falls through to
        // be treated like cmOk.
        if (event.arg != kChooserListId) break;
        [[fallthrough]];
      case cmOk:
        // The value is read while the popup is still open. The cancelling commands leave `result`
        // at -1.
        result = popup.list->CurrentValue();
        done = true;
        break;
      case cmOutsideClick:
      case cmCancel:
        done = true;
        break;
      default:
        break;
    }
  }
  CloseWindow(cwRepaint);
  // Posted, not sent: it waits in the event queue for whichever loop reads events after this one
  // has ended.
  PostCommand(cmPopupClosed, anchorId);
  return result;
}

int32_t PopupChooser(int width, int rows, int32_t current, int16_t anchorId) {
  return RunChooser(width, rows, current, anchorId);
}

}  // namespace hullcat
