#include "shell/ship_list_box.h"

#include <string>

#include "graphics/draw_state.h"
#include "graphics/drawing.h"
#include "graphics/pen_guard.h"
#include "graphics/text.h"
#include "shell/browse_state.h"
#include "shell/list_colors.h"
#include "shiplist/ship_list.h"
#include "shiplist/shiplist_state.h"
#include "shiplist/sorted_ship_list.h"
#include "shipview/class_icons.h"
#include "shipview/detail_panel.h"
#include "ui/input_state.h"
#include "util/program_settings.h"

namespace hullcat {

namespace {

// A hull preselected in a list of more rows than this is shown this many rows below
// the first one.
constexpr int kCentreAbove = 10;

// A marked hull's row ends in a cell with its place among the marks, black on
// yellow; in black and white, where yellow is a grey next to the rows' own, white
// on black, and black on white in the row under the cursor.
constexpr int kMarkCellWidth = 16;
constexpr uint8_t kMarkBack = 9;
constexpr uint8_t kMarkText = 0;
constexpr uint8_t kMonoMarkBack = 0;
constexpr uint8_t kMonoMarkText = 15;
constexpr uint8_t kMonoCurrentMarkBack = 15;
constexpr uint8_t kMonoCurrentMarkText = 0;

void DrawMarkCell(int x, int y, int number, bool isCurrent) {
  const uint8_t back =
      !settings.optMono ? kMarkBack : (isCurrent ? kMonoCurrentMarkBack : kMonoMarkBack);
  pen.drawColor =
      !settings.optMono ? kMarkText : (isCurrent ? kMonoCurrentMarkText : kMonoMarkText);
  pen.textBackColor = back;
  pen.textAlignH = 1;
  FillRect(x, y, x + kMarkCellWidth - 1, y + kListRowHeight - 1, back);
  OutTextXY(x + kMarkCellWidth / 2, y, std::string(1, static_cast<char>('0' + number)));
  pen.textAlignH = 0;
}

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
    const int mark = shell.marks.NumberOf(hull);
    const int width = right - left - kClassIconWidth - (mark != 0 ? kMarkCellWidth : 0);
    DrawTextField(left + kClassIconWidth, y, width, label);
    if (mark != 0) DrawMarkCell(left + kClassIconWidth + width, y, mark, isCurrent);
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
