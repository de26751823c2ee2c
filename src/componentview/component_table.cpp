/*
 * Works out where the columns of a component kind stand, and draws both the heading strip and the
 * rows from that one layout. Text number i is paired with column i and drawn through DrawCell, so
 * headings line up with the cells as long as a row gets the strip's left edge and width. Font and
 * colours must be in the pen before DrawCell runs, since it sets only the alignment.
 */
#include "componentview/component_table.h"

#include <string>

#include "componentview/component_screen.h"
#include "graphics/draw_state.h"
#include "graphics/drawing.h"
#include "graphics/pen_guard.h"
#include "graphics/text.h"
#include "shiplist/ship_list.h"

namespace hullcat {

namespace {

enum Align : uint8_t { kLeft = 0, kRight = 2 };

// In the list font "65,535" is 39 pixels wide and "4,294,967,295" 82: each column
// keeps a few pixels of room on its left.
constexpr int kNumberColumnRight = 20;
constexpr int kNameColumnLeft = 26;
constexpr int kFigureColumnWidth = 44;
constexpr int kFuelColumnWidth = 90;
constexpr int kRowMargin = 4;
constexpr int kNameGap = 4;

constexpr uint8_t kHeadingColor = 15;

// `column.x` is the end the text is anchored at, so one sum serves both alignments.
void DrawCell(const TableColumn& column, int left, int y, const std::string& text) {
  pen.textAlignH = column.alignRight ? kRight : kLeft;
  DrawTextFitted(left + column.x, y, column.width, text);
}

}  // namespace

std::vector<TableColumn> ComponentColumns(int kind, int rowWidth) {
  const size_t count = ComponentColumnHeadings(kind).size();
  // Below two headings there is no name column to fill, and for none `count - 1` would wrap.
  if (count < 2) return {};
  std::vector<TableColumn> columns(count);
  columns[0] = {kNumberColumnRight, kNumberColumnRight, true};
  int right = rowWidth - kRowMargin;
  // Goes from the right edge inwards, so that the name gets what is left. In a 609-pixel row the
  // engines' last column ends at 605 and the one before it at 605 - 90 = 515.
  for (size_t i = count - 1; i >= 2; --i) {
    const bool fuel = kind == kComponentEngine && i == count - 1;
    const int width = fuel ? kFuelColumnWidth : kFigureColumnWidth;
    columns[i] = {right, width, true};
    right -= width;
  }
  columns[1] = {kNameColumnLeft, right - kNameGap - kNameColumnLeft, false};
  return columns;
}

void DrawComponentHeadings(int kind) {
  const PenGuard keep;
  const ScreenBox& strip = kComponentHeadingStrip;
  FillRect(strip.left, strip.top, strip.right, strip.bottom, kComponentPanelColor);
  pen.currentFont = kListFont;
  pen.textAlignV = 0;
  pen.textBackColor = kNoTextBackground;
  pen.textAccentColor = kComponentPanelColor;
  pen.drawColor = kHeadingColor;
  const std::vector<std::string> headings = ComponentColumnHeadings(kind);
  const std::vector<TableColumn> columns = ComponentColumns(kind, strip.right - strip.left + 1);
  for (size_t i = 0; i < headings.size() && i < columns.size(); ++i)
    DrawCell(columns[i], strip.left, strip.top, headings[i]);
}

void DrawComponentRow(const ComponentDetails& details, int left, int y, int width,
                      RowColors colors) {
  FillRect(left, y, left + width - 1, y + kComponentRowHeight - 1, colors.back);
  pen.currentFont = kListFont;
  pen.textAlignV = 0;
  pen.drawColor = colors.text;
  pen.textBackColor = colors.back;
  const std::vector<std::string> cells = ComponentRowCells(details);
  const std::vector<TableColumn> columns = ComponentColumns(details.kind, width);
  for (size_t i = 0; i < cells.size() && i < columns.size(); ++i) {
    if (!cells[i].empty()) DrawCell(columns[i], left, y, cells[i]);
  }
  // DrawCell leaves the alignment of the last column drawn.
  pen.textAlignH = kLeft;
  pen.textBackColor = kNoTextBackground;
  pen.currentFont = kDefaultFont;
}

}  // namespace hullcat
