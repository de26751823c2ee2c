// The scrolling list: rows 16 pixels high, `count` items numbered from 1, the
// cursor on item `current` and item `topItem` in the first row. A derived list draws
// the rows (DrawRows, with the cursor's highlight) and may refuse the cursor on some
// items (CanSelect, e.g. headings, which the cursor skips and which stay in view
// above the item under them).
//
// Keys (while the list is current): Home/Ctrl-Home/Ctrl-PgUp, End/Ctrl-End/
// Ctrl-PgDn, PgUp, PgDn, Up and Down, and the wheel. The mouse moves the cursor
// while a button is held (in pass 1 also up to 8 pixels above and below the list,
// which scrolls it); a double click chooses. In popup mode (lfPopup) the pointer
// moves the cursor without a button and a press and release inside chooses.
//
// Posts: cmListMoved {arg: id, extra: current} after the cursor moved,
// cmListScrolled {arg: id, extra: topItem} after the list scrolled, cmListChosen
// {arg: id} when an item was chosen, and the command {id, 0} when a click made the
// list current. cmListMoved sent to the list moves its cursor to `extra`.
#pragma once

#include <cstdint>

#include "ui/view.h"

namespace hullcat {

constexpr int kListRowHeight = 16;
// ListBox state bits.
constexpr uint16_t lfPopup = 0x0100;
constexpr uint16_t lfSunkenFrame = 0x2000;

class ListBox : public View {
 public:
  // current, topItem and count start at 1.
  ListBox(int x1, int y1, int x2, int y2, int16_t id);

  void Draw() override;
  bool HandleEvent(const Event& event, int pass) override;
  void SetState(uint16_t bits, bool on) override;

  // Moves the cursor to `index` (clamped to 1..count), or, when that item cannot be
  // selected, to the next selectable one in `direction` (turning at the ends, giving
  // up after two turns), scrolls as needed and redraws what changed.
  virtual void SetCurrent(int index, int direction);
  virtual bool CanSelect(int index);
  // Draws the visible rows firstRow..lastRow (0-based), with the cursor highlight.
  virtual void DrawRows(int firstRow, int lastRow) = 0;

  // Keeps the cursor in view (and a heading just above the first row).
  void AdjustTop();
  void RedrawCurrentRow();
  int VisibleRows() const { return (bottom - top) / kListRowHeight; }

  int16_t current = 1;
  int16_t topItem = 1;
  int16_t count = 1;
  bool popupPress = false;

 private:
  bool Selectable(int index);
  void PostListCommand(int16_t command, int16_t value);
  bool HandleKey(int16_t key);
  bool HandleMouse(const Event& event, int pass);
};

}  // namespace hullcat
