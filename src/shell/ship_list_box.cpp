#include "shell/ship_list_box.h"

#include <string>

#include "graphics/draw_state.h"
#include "graphics/drawing.h"
#include "graphics/pen_guard.h"
#include "graphics/text.h"
#include "shell/list_colors.h"
#include "shiplist/ship_list.h"
#include "shiplist/shiplist_state.h"
#include "shiplist/sorted_ship_list.h"
#include "shipview/class_icons.h"
#include "shipview/detail_panel.h"
#include "ui/input_state.h"

namespace hullcat {

namespace {

// A hull preselected in a list of more rows than this is shown this many rows below
// the first one.
constexpr int kCentreAbove = 10;

}  // namespace

ShipListBox::ShipListBox(int x1, int y1, int x2, int y2, int16_t listId)
    : ListBox(x1, y1, x2, y2, listId) {
  count = static_cast<int16_t>(ships.shipListCount);
}

int ShipListHull(int position) {
  return position >= 1 && position <= ships.shipListCount ? ships.shipList[position] : 0;
}

void ShowDetailPanel(int hull, View* functionButton) {
  const PenGuard keep;
  pen.textAccentColor = kPanelColor;
  const bool functions = ShowShipDetails(hull);
  // The panel leaves the default font, left- and top-aligned text and no text
  // background: what the button draws its label with.
  if (functionButton != nullptr) functionButton->SetState(sfDisabled, !functions);
}

void ShipListBox::SetCurrent(int index, int direction) {
  const int16_t before = current;
  ListBox::SetCurrent(index, direction);
  if (current == before || (state & sfVisible) == 0) return;
  HidePointer();
  ShowDetailPanel(ShipListHull(current), functionButton);
}

void ShipListBox::DrawRows(int firstRow, int lastRow) {
  pen.currentFont = kListFont;
  pen.textAlignH = 0;
  pen.textAlignV = 0;
  for (int row = firstRow; row <= lastRow; ++row) {
    const int item = topItem + row;
    const int y = top + kListRowHeight * row;
    if (item > ships.shipListCount) {
      FillRect(left, y, right, y + kListRowHeight - 1, kRowBack);
      continue;
    }
    const int hull = ships.shipList[item];
    const bool isCurrent = item == current;
    pen.drawColor = isCurrent ? kCurrentRowText : kRowText;
    pen.textBackColor = isCurrent ? kCurrentRowBack : kRowBack;
    DrawClassIcon(isCurrent ? kHighlightedIcons : kNormalIcons, ships.hullClass[hull], left, y);
    std::string label = " ";  // appended, not "+": GCC 12 warns falsely on that form
    label += ships.hullSpecs[hull].Name();
    DrawTextField(left + kClassIconWidth, y, right - left - kClassIconWidth, label);
  }
  pen.textBackColor = kNoTextBackground;
  pen.currentFont = kDefaultFont;
}

void ShipListBox::Preselect(int hull) {
  for (int k = 1; k <= ships.shipListCount; ++k) {
    if (ships.shipList[k] != hull) continue;
    if (ships.shipListCount > VisibleRows() && k > kCentreAbove) {
      topItem = static_cast<int16_t>(k - kCentreAbove);
    }
    SetCurrent(k, 1);
  }
}

}  // namespace hullcat
