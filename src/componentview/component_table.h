// The component list's columns: where each column of a kind stands in a row of the
// list, its headings in the strip above the rows, and one component's row.
#pragma once

#include <cstdint>
#include <vector>

#include "componentview/component_details.h"

namespace hullcat {

struct TableColumn {
  int x = 0;      // from the row's left edge: the left end, or the right end when aligned right
  int width = 0;  // the text is cut to this width
  bool alignRight = false;
  bool operator==(const TableColumn&) const = default;
};

// The columns of ComponentColumnHeadings(kind) in a row `rowWidth` pixels wide: the
// number and the figures right-aligned in columns just wide enough for the largest
// 16-bit number (the engines' fuel use for the largest 32-bit one), the name in the
// room between them.
std::vector<TableColumn> ComponentColumns(int kind, int rowWidth);

// The headings of the kind's columns in the strip over the list (font 3, white on the
// panel colour).
void DrawComponentHeadings(int kind);

struct RowColors {
  uint8_t text;
  uint8_t back;
};

// The row of a component at (left, y), `width` wide, in the list font: every cell a
// text field of its column, the room between them filled with the row's background.
// Leaves font 0 and no text background.
void DrawComponentRow(const ComponentDetails& details, int left, int y, int width,
                      RowColors colors);

}  // namespace hullcat
