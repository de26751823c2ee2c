/*
 * Keeps a cursor and a scroll position over numbered items and moves them on keys, mouse events
 * and commands. Cursor moves go through SetCurrent, which finds a selectable item, has AdjustTop
 * correct topItem, then posts what changed and redraws as little as it can. Both positions are set
 * before DrawRows is called. Choosing an item only posts a command.
 */
#include "ui/widgets/list_box.h"

#include <algorithm>

#include "graphics/frames.h"
#include "ui/event_queue.h"
#include "ui/group.h"
#include "ui/input_state.h"

namespace hullcat {

namespace {

constexpr int kMaxTurns = 2;
constexpr int kDragMargin = 8;

}  // namespace

ListBox::ListBox(int x1, int y1, int x2, int y2, int16_t listId) : View(x1, y1, x2, y2, listId) {}

bool ListBox::CanSelect(int) {
  return true;
}

// Items outside 1..count (reachable only in lists of at most one item) are never
// offered to CanSelect.
bool ListBox::Selectable(int index) {
  return index >= 1 && index <= count && CanSelect(index);
}

void ListBox::PostListCommand(int16_t command, int16_t value) {
  Event event;
  event.kind = evCommand;
  event.code = command;
  event.arg = id;
  event.extra = value;
  PutEvent(event);
}

void ListBox::SetCurrent(int index, int direction) {
  const int16_t oldCurrent = current;
  const int16_t oldTop = topItem;
  if (index < 1) index = 1;
  // An empty list ends up with index 0, which Selectable refuses, so the loop below gives up
  // without moving the cursor.
  if (index > count) index = count;
  int turns = 0;
  // Up from item 2 to a heading at 1 turns the direction round and lands on 2 again; AdjustTop can
  // then still bring the heading into view.
  while (!Selectable(index)) {
    if (index <= 1) {
      direction = 1;
      ++turns;
    }
    if (index >= count) {
      direction = -1;
      ++turns;
    }
    // A third turn at an end means that no item can be selected; current has not been touched yet.
    if (turns > kMaxTurns) return;
    index += direction;
  }
  current = static_cast<int16_t>(index);
  AdjustTop();
  // This also stops an echo: a cmListMoved that names the item already current posts nothing more.
  if (current == oldCurrent && topItem == oldTop) return;
  const bool visible = (state & sfVisible) != 0;
  if (visible) PostListCommand(cmListMoved, current);
  // A scroll shifts all the rows, so the whole view is redrawn; otherwise the rows between old and
  // new cursor are enough.
  if (topItem != oldTop) {
    if (visible) PostListCommand(cmListScrolled, topItem);
    DrawView(this);
  } else if (visible) {
    HidePointer();
    const int rows = VisibleRows();
    // With topItem 5, a move from item 6 to 8 redraws rows 1 to 3. The limits cut off an old
    // cursor that was out of view.
    const int first = std::max(std::min(oldCurrent, current) - topItem, 0);
    const int last = std::min(std::max(oldCurrent, current) - topItem, rows - 1);
    if (first <= last) DrawRows(first, last);
  }
}

void ListBox::AdjustTop() {
  current = std::max<int16_t>(std::min(current, count), 1);
  const int rows = VisibleRows();
  // Equality counts too, so a cursor already on the first row still pulls in a heading above it:
  // cursor 5 under heading 4 makes topItem 4.
  if (current <= topItem) {
    topItem = current;
    if (topItem > 1 && !Selectable(topItem - 1)) --topItem;
  }
  // With 10 rows and topItem 5, item 15 makes topItem 6 and sits in the last row. Coming last,
  // this puts the cursor's visibility before the heading's.
  if (current - rows >= topItem) topItem = static_cast<int16_t>(current - rows + 1);
}

void ListBox::Draw() {
  DrawRows(0, VisibleRows() - 1);
  if ((state & lfSunkenFrame) != 0) DrawSunkenFrame(left - 1, top - 1, right + 1, bottom);
}

void ListBox::RedrawCurrentRow() {
  if ((state & sfVisible) == 0) return;
  const int row = current - topItem;
  if (row < 0 || row >= VisibleRows()) return;
  HidePointer();
  DrawRows(row, row);
}

void ListBox::SetState(uint16_t bits, bool on) {
  const uint16_t before = state;
  View::SetState(bits, on);
  if ((bits & sfCurrent) != 0) RedrawCurrentRow();
  // A press must not outlive the capture, or a later release would choose an item.
  if ((before & sfCaptured) != 0 && (state & sfCaptured) == 0) popupPress = false;
}

bool ListBox::HandleKey(int16_t key) {
  const int rows = VisibleRows();
  switch (key) {
    case kbHome:
    case kbCtrlHome:
    case kbCtrlPgUp:
      SetCurrent(1, 1);
      return true;
    case kbEnd:
    case kbCtrlEnd:
    case kbCtrlPgDn:
      SetCurrent(count, -1);
      return true;
    case kbPgUp:
      SetCurrent(current - rows, -1);
      return true;
    case kbPgDn:
      SetCurrent(current + rows, 1);
      return true;
    case kbUp:
    case kbWheelUp:
      SetCurrent(current - 1, -1);
      return true;
    case kbDown:
    case kbWheelDown:
      SetCurrent(current + 1, 1);
      return true;
    default:
      return false;
  }
}

bool ListBox::HandleMouse(const Event& event, int pass) {
  if (count <= 0) return false;
  const bool popup = (state & lfPopup) != 0;
  const bool held = (event.extra & mbButtons) != 0;
  const int margin = pass == 1 && !popup ? kDragMargin : 0;
  const int y = event.code, x = event.arg;
  // The release of a double click carries no button, only the double-click bit; it
  // still reaches the list, so that a double click chooses.
  if (event.extra == 0 && !popup) return false;
  if (x < left || x > right || y < top - margin || y > bottom + margin) return false;

  if ((state & sfCurrent) == 0) {
    MakeCurrent(this, owner);
    PostCommand(id, 0);
  }
  if (y < top) {
    // Counted from topItem, not from current, so holding the pointer above the list scrolls it
    // upwards.
    SetCurrent(topItem - 1, -1);
  } else {
    // With top 100 and topItem 5, y 135 gives 35 / 16 = 2, so item 7. In the margin below, the
    // result can lie past the last row, which makes SetCurrent scroll.
    const int item = (y - top) / kListRowHeight + topItem;
    // A heading or the space after the last item is ignored, where SetCurrent alone would jump to
    // another item.
    if (item <= count && Selectable(item)) SetCurrent(item, 1);
  }
  if (popup) {
    if (!held) {
      // A release without an earlier press inside the popup chooses nothing.
      if (popupPress) PostCommand(cmListChosen, id);
      popupPress = false;
    } else {
      popupPress = true;
    }
  } else if ((event.extra & mbDoubleClick) != 0) {
    PostCommand(cmListChosen, id);
  }
  return true;
}

bool ListBox::HandleEvent(const Event& event, int pass) {
  switch (event.kind) {
    case evTick:
      // The forced event repeats the scrolling while the pointer is held still in the margin.
      if ((state & sfCurrent) != 0 && (state & lfPopup) == 0) ForceMouseEvent();
      return false;
    case evKey:
      return (state & sfCurrent) != 0 && HandleKey(event.code);
    case evMouse:
      return HandleMouse(event, pass);
    case evCommand:
      if (event.code == cmListMoved && event.arg == id) {
        if ((state & sfCurrent) == 0) {
          MakeCurrent(this, owner);
          PostCommand(id, 0);
        }
        SetCurrent(event.extra, 1);
        return false;
      }
      if (event.code == id) {
        MakeCurrent(this, owner);
        return true;
      }
      return false;
    default:
      return false;
  }
}

}  // namespace hullcat
