/*
 * Builds the hull comparison as a modal window and draws it in two parts. ComparisonWindow owns
 * the HullComparison and paints the header from it; ComparisonTable, its child, refers to that
 * same data and paints the scrolling rows. Both take their column positions from ColumnLeft and
 * ColumnWidth, so each picture stands over its values. Both also change the shared pen and put its
 * font, horizontal alignment and accent colour back before they return.
 */
#include "shell/comparison_window.h"

#include <algorithm>
#include <string>
#include <utility>

#include "graphics/bar_chart.h"
#include "graphics/draw_state.h"
#include "graphics/drawing.h"
#include "graphics/frames.h"
#include "graphics/picture_slots.h"
#include "graphics/text.h"
#include "shell/bar_row_colors.h"
#include "shipview/detail_panel.h"
#include "ui/dialogs/word_wrap.h"
#include "ui/modal_run.h"
#include "ui/widgets/button.h"
#include "ui/widgets/key_table.h"
#include "ui/widgets/scroll_bar.h"

namespace hullcat {

const char kHowToMarkText[] =
    "No hulls are marked. In a ship list, Insert marks the hull under the cursor "
    "(up to 4) and moves on; F2 then compares the marked hulls. With one hull marked, "
    "F2 compares it with the hull under the cursor. Delete clears the marks.";

namespace {

constexpr int16_t kFrameColor = 97;

// The header: a column per hull with its picture and name; the legend on the left.
constexpr int kHeaderLeft = 15, kHeaderTop = 29, kHeaderRight = 626, kHeaderBottom = 182;
constexpr int kPictureTop = 33;
constexpr int kPictureWidth = kDetailPictureRight - kDetailPictureX + 1;
constexpr int kPictureHeight = kDetailPictureBottom - kDetailPictureY + 1;
constexpr int kNameTop = 130;
constexpr int kNameLines = 3;
constexpr int kLegendX = 20, kLegendTop = 40;
constexpr int kHowToMarkLines = 8;

// The table below it, with its scroll bar, and the columns of both.
constexpr int kTableLeft = 16, kTableTop = 187, kTableRight = 604, kTableBottom = 427;
constexpr int kScrollBarLeft = 605, kScrollBarRight = 625;
constexpr int kLabelX = 20, kLabelWidth = 136;
constexpr int kColumnsLeft = 160, kColumnsRight = 604;
constexpr int kCellGap = 3;
constexpr int kBarTop = 3, kBarBottom = 12;  // the bar's track in its row
constexpr int kMinBarWidth = 10;

constexpr uint8_t kHeadingColor = 15;
constexpr uint8_t kLabelColor = 2;
constexpr uint8_t kCurrentLabelColor = 15;
constexpr uint8_t kValueColor = 3;
constexpr uint8_t kNameColor = 15;
constexpr uint8_t kNoFunctionColor = 2;

// The three keys give the same command, the one ShowComparison ends on. New entries go before the
// pair of zeros that closes the table.
constexpr KeyCommand kCloseKeys[] = {
    {kbEsc, cmCancel}, {kbEnter, cmCancel}, {kbF2, cmCancel}, {0, 0}};

// The 445 pixels from 160 to 604 are shared equally, rounded down: four hulls get 111 each and
// leave one pixel unused on the right. No hulls give 0 instead of a division by zero.
int ColumnWidth(size_t columns) {
  return columns == 0 ? 0 : (kColumnsRight - kColumnsLeft + 1) / static_cast<int>(columns);
}

int ColumnLeft(size_t column, size_t columns) {
  return kColumnsLeft + static_cast<int>(column) * ColumnWidth(columns);
}

// The width of the value fields: the widest text of any cell, and room for a bar.
int ValueWidth(const HullComparison& c) {
  int widest = 0;
  for (const ComparisonRow& row : c.rows) {
    for (const ComparisonCell& cell : row.cells)
      widest = std::max(widest, TextWidth(cell.figure.text));
  }
  // The cap keeps at least 10 pixels for the bar beside the value. With four hulls a value gets at
  // most 111 - 9 - 10 = 92 pixels, and the bar then runs from 98 to 107 within its column.
  return std::min(widest, ColumnWidth(c.hulls.size()) - 3 * kCellGap - kMinBarWidth);
}

}  // namespace

ComparisonTable::ComparisonTable(int x1, int y1, int x2, int y2, const HullComparison& c)
    : ListBox(x1, y1, x2, y2, CommandId(ComparisonCommand::kTable)), comparison(c) {
  count = static_cast<int16_t>(c.rows.size());
}

// Items count from 1, rows from 0. The index is not checked here, so callers must pass 1 to count.
bool ComparisonTable::CanSelect(int index) {
  return comparison.rows[static_cast<size_t>(index - 1)].kind != ComparisonRowKind::kHeading;
}

void ComparisonTable::DrawRows(int firstRow, int lastRow) {
  pen.currentFont = kListFont;
  pen.textAlignV = 0;
  const size_t columns = comparison.hulls.size();
  const int columnWidth = ColumnWidth(columns);
  // One width for the whole table, measured over the hidden rows as well, so the bars keep their
  // place when the list scrolls.
  const int valueWidth = ValueWidth(comparison);
  for (int r = firstRow; r <= lastRow; ++r) {
    const int item = topItem + r;
    const int y = top + kListRowHeight * r;
    const bool isCurrent = item == current;
    StartBarRow(left, right, y, isCurrent);
    // StartBarRow has already painted the row, so a line past the last item is left as plain
    // background.
    if (item < 1 || item > count) continue;
    const ComparisonRow& row = comparison.rows[static_cast<size_t>(item - 1)];
    pen.textAlignH = 2;
    for (size_t i = 0; i < row.cells.size() && i < columns; ++i) {
      const ComparisonCell& cell = row.cells[i];
      const int x = ColumnLeft(i, columns) + kCellGap;
      const bool figure = row.kind == ComparisonRowKind::kFigure;
      // A best cell stands out whatever the kind of its row; only other cells with the no-function
      // mark are dimmed. The bar reuses this colour.
      const uint8_t color = cell.best                                        ? StandOutColor()
                            : !figure && cell.figure.text == kNoFunctionMark ? kNoFunctionColor
                                                                             : kValueColor;
      pen.drawColor = color;
      // Right-aligned: the field ends at its x.
      DrawTextField(x + valueWidth, y, valueWidth, cell.figure.text);
      if (!figure) continue;
      const int barLeft = x + valueWidth + kCellGap;
      const int barRight = ColumnLeft(i, columns) + columnWidth - kCellGap - 1;
      DrawBar(barLeft, y + kBarTop, barRight, y + kBarBottom,
              BarLength(cell.figure.value, row.largest, BarTrackLength(barLeft, barRight)),
              {color, isCurrent ? kCurrentBarTrackColor : kBarTrackColor});
    }
    // The label after the cells: a row of figures keeps it in its column; a function's
    // name (often long) goes on up to the first marker, a heading or a note across.
    int labelWidth = kLabelWidth;
    // A row without cells has nothing to run into, so its label may reach the table's right edge.
    // This case must come first, as the next one reads the first cell.
    if (row.cells.empty()) {
      labelWidth = right - kLabelX;
    } else if (row.kind == ComparisonRowKind::kFunction) {
      // Stops a gap short of the right-aligned text in the first column: with valueWidth 92 and a
      // marker 8 pixels wide this is 160 + 3 + 92 - 8 - 3 - 20 = 224 pixels.
      labelWidth = ColumnLeft(0, columns) + kCellGap + valueWidth -
                   TextWidth(row.cells.front().figure.text) - kCellGap - kLabelX;
    }
    pen.textAlignH = 0;
    pen.drawColor = row.kind == ComparisonRowKind::kHeading ? kHeadingColor
                    : isCurrent                             ? kCurrentLabelColor
                                                            : kLabelColor;
    DrawTextField(kLabelX, y, labelWidth, row.label);
  }
  // The pen is shared: left as the rows set it, it would put a row's background behind the text
  // drawn next.
  pen.textAlignH = 0;
  pen.textBackColor = kNoTextBackground;
  pen.textAccentColor = kDefaultAccentColor;
  pen.currentFont = kDefaultFont;
}

// The comparison is moved in and kept as a member because the table holds only a reference to it.
ComparisonWindow::ComparisonWindow(HullComparison c)
    : FrameWindow(0, 0, 639, 479, "Compare Hulls", kFrameColor, kClientTiledDark),
      comparison(std::move(c)) {}

void ComparisonWindow::DrawInterior() {
  // Without hulls one box, with the text on marking, takes the header's place and
  // the table's.
  DrawSunkenBox(kHeaderLeft, kHeaderTop, kHeaderRight,
                comparison.hulls.empty() ? kTableBottom : kHeaderBottom, kPanelColor);
  pen.currentFont = kListFont;
  pen.textAlignV = 0;
  pen.textBackColor = kNoTextBackground;
  pen.textAccentColor = kPanelColor;
  if (comparison.hulls.empty()) {
    pen.textAlignH = 0;
    pen.drawColor = kHeadingColor;
    DrawWrapped(kLabelX, kHeaderTop + kListRowHeight, kListRowHeight,
                kScrollBarRight - kLabelX - kCellGap, kHowToMarkLines, kHowToMarkText);
  } else {
    pen.textAlignH = 0;
    pen.drawColor = StandOutColor();
    OutTextXY(kLegendX, kLegendTop, "Best of its row");
    pen.drawColor = kLabelColor;
    OutTextXY(kLegendX, kLegendTop + kListRowHeight, "Bars: against the");
    OutTextXY(kLegendX, kLegendTop + 2 * kListRowHeight, "largest of the row");
    const size_t columns = comparison.hulls.size();
    const int width = ColumnWidth(columns);
    pen.textAlignH = 1;
    for (size_t i = 0; i < columns; ++i) {
      const ShipDetails& hull = comparison.hulls[i];
      const int x = ColumnLeft(i, columns) + (width - kPictureWidth) / 2;
      // The frame lies one pixel outside the picture on each side, so the picture does not cover
      // it.
      DrawSunkenFrame(x - 1, kPictureTop - 1, x + kPictureWidth, kPictureTop + kPictureHeight);
      // A resource of 0 means no picture, and the frame stays empty. The column number serves as
      // the slot, so each hull uses its own.
      if (hull.pictureResource != 0) {
        DrawPictureInSlot(x, kPictureTop, static_cast<uint16_t>(hull.pictureResource),
                          static_cast<int>(i));
      }
      pen.drawColor = kNameColor;
      DrawWrapped(ColumnLeft(i, columns) + width / 2, kNameTop, kListRowHeight, width - kCellGap,
                  kNameLines, hull.name);
    }
  }
  pen.textAlignH = 0;
  pen.textAccentColor = kDefaultAccentColor;
  pen.currentFont = kDefaultFont;
}

ComparisonWindow* BuildComparisonWindow(std::span<const int> hulls) {
  auto* window = new ComparisonWindow(CompareHulls(hulls));
  if (window == nullptr) return nullptr;
  // Without hulls there is no table and no scroll bar, and window->table stays null; the check
  // further down has to tell this case from a failure.
  if (!window->comparison.hulls.empty()) {
    auto* table =
        new ComparisonTable(kTableLeft, kTableTop, kTableRight, kTableBottom, window->comparison);
    if (table != nullptr) table->state |= lfSunkenFrame;
    window->table = table;
    Insert(window, table);
    if (table != nullptr) {
      Insert(window, new ScrollBar(kScrollBarLeft, kTableTop - 1, kScrollBarRight, kTableBottom,
                                   static_cast<int16_t>(table->VisibleRows()), table));
    }
  }
  auto* back = new Button(cmCancel, 15, 440, 115, 25, "ESC - Back", 0, kbEsc);
  if (back != nullptr) back->SetHelpText("Back to the ship list");
  Insert(window, back);
  auto* keys = new KeyTable(kCloseKeys);
  Insert(window, keys);
  // Without its table (when it has hulls) or its keys the screen could show nothing
  // or not be left.
  if ((window->table == nullptr && !window->comparison.hulls.empty()) || keys == nullptr) {
    delete window;
    return nullptr;
  }
  if (window->table != nullptr) MakeCurrent(window->table, window);
  return window;
}

void ShowComparison(std::span<const int> hulls) {
  ComparisonWindow* const window = BuildComparisonWindow(hulls);
  // The keys and the button both send cmCancel, the one command that ends the run. If the window
  // could not be built, the call returns without showing anything.
  if (window != nullptr) RunModal(window, {cmCancel});
}

}  // namespace hullcat
