/*
 * Lists the components of one kind and shows the details of the current one.
 * ComposeComponentDetails supplies both the rows that DrawRows paints and the panel that
 * SetCurrent redraws when the cursor moves. The details are composed anew for each drawing; none
 * are kept here.
 */
#include "shell/component_list_box.h"

#include "componentview/component_details.h"
#include "componentview/component_panel.h"
#include "componentview/component_table.h"
#include "graphics/draw_state.h"
#include "graphics/drawing.h"
#include "graphics/text.h"
#include "shell/list_colors.h"
#include "ui/input_state.h"

namespace hullcat {

ComponentListBox::ComponentListBox(int componentKind, int x1, int y1, int x2, int y2,
                                   int16_t listId)
    : ListBox(x1, y1, x2, y2, listId), kind(componentKind) {
  count = static_cast<int16_t>(ComponentCount(kind));
}

void ShowComponentPanel(int kind, int number) {
  DrawComponentPanel(ComposeComponentDetails(kind, number));
}

void ComponentListBox::SetCurrent(int index, int direction) {
  const int16_t before = current;
  ListBox::SetCurrent(index, direction);
  // The base class decides where the cursor lands, so the panel is redrawn only if current really
  // changed, and not while the list is hidden.
  if (current == before || (state & sfVisible) == 0) return;
  HidePointer();
  ShowComponentPanel(kind, current);
}

void ComponentListBox::DrawRows(int firstRow, int lastRow) {
  const int width = right - left;
  for (int row = firstRow; row <= lastRow; ++row) {
    const int item = topItem + row;
    const int y = top + kListRowHeight * row;
    // Rows past the last item are still painted, or earlier contents could remain there.
    if (item > count) {
      FillRect(left, y, right, y + kListRowHeight - 1, kRowBack);
      continue;
    }
    const bool isCurrent = item == current;
    const RowColors colors =
        isCurrent ? RowColors{kCurrentRowText, kCurrentRowBack} : RowColors{kRowText, kRowBack};
    DrawComponentRow(ComposeComponentDetails(kind, item), left, y, width + 1, colors);
  }
  pen.textBackColor = kNoTextBackground;
  pen.currentFont = kDefaultFont;
}

}  // namespace hullcat
