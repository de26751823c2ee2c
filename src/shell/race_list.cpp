/*
 * Supplies the texts of the race list and paints its rows, with topItem and current of the list
 * box deciding which item a row shows and which one is highlighted.
 */
#include "shell/race_list.h"

#include <string>

#include "graphics/draw_state.h"
#include "graphics/text.h"
#include "shell/list_colors.h"
#include "shiplist/ship_list.h"
#include "shiplist/shiplist_state.h"
#include "shiplist/sorted_ship_list.h"

namespace hullcat {

RaceList::RaceList(int x1, int y1, int x2, int y2, int16_t listId)
    : ListBox(x1, y1, x2, y2, listId) {
  count = kRaceListItems;
}

std::string RaceListItemText(int item) {
  if (item == kAllShipsItem) return " All ships";
  // Item 2 is player 1 and item 12 player 11; other numbers must not reach the array.
  if (item < 2 || item > kRaceListItems) return "";
  return " " + ships.playerNames[item - 1].longName;
}

void RaceList::DrawRows(int firstRow, int lastRow) {
  pen.currentFont = kListFont;
  pen.textAlignH = 0;
  pen.textAlignV = 0;
  for (int row = firstRow; row <= lastRow; ++row) {
    const int item = topItem + row;
    const bool isCurrent = item == current;
    pen.drawColor = isCurrent ? kCurrentRowText : kRowText;
    pen.textBackColor = isCurrent ? kCurrentRowBack : kRowBack;
    DrawTextField(left, top + kListRowHeight * row, right - left, RaceListItemText(item));
  }
  // The pen is shared, so the row background and list font must not carry over into later drawing.
  pen.textBackColor = kNoTextBackground;
  pen.currentFont = kDefaultFont;
}

}  // namespace hullcat
