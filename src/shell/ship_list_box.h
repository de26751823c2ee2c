// The list of the ship list screen: one row per hull of ships.shipList, its armament icon
// and its name; moving the cursor draws the detail panel of the hull under it.
#pragma once

#include <cstdint>

#include "ui/widgets/list_box.h"

namespace hullcat {

class ShipListBox : public ListBox {
 public:
  // Over ships.shipList[1..shipListCount] as it is now.
  ShipListBox(int x1, int y1, int x2, int y2, int16_t id);

  // Also draws the detail panel of the new hull when the cursor moved on a visible
  // list.
  void SetCurrent(int index, int direction) override;
  void DrawRows(int firstRow, int lastRow) override;

  // Puts the cursor on `hull` before the list is shown, in the middle of the rows when
  // the list is long enough; the last entry wins when the hull is listed twice.
  void Preselect(int hull);

  // The screen's F1 button, which each hull drawn on the panel switches on or off
  // (ShowDetailPanel); none when nullptr.
  View* functionButton = nullptr;
};

// The hull at a list position; 0 outside the list.
int ShipListHull(int position);

// Draws the detail panel's values for `hull`, the soft edge pixels of the glyphs in
// the panel's own colour: the fonts' light edges would blur the dark race names on
// the dark panel. Then the function button (if any) is on when the panel says the
// hull has functions, else off. The caller's pen is kept.
void ShowDetailPanel(int hull, View* functionButton);

}  // namespace hullcat
