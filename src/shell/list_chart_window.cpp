/*
 * Shows the ship list as a scrolling bar chart and lets the user pick a hull from it.
 * BuildListChartWindow composes the chart from the current list and sort order, stores it in the
 * window and places bars, scroll bar, buttons and key table around it. ShowListChart runs that
 * window and, on a selection, copies the cursor position back to the caller's list. This works
 * because bar n stands for list position n.
 */
#include "shell/list_chart_window.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "graphics/bar_chart.h"
#include "graphics/draw_state.h"
#include "graphics/drawing.h"
#include "graphics/frames.h"
#include "graphics/text.h"
#include "shell/bar_row_colors.h"
#include "shell/browse_state.h"
#include "shell/main_window.h"
#include "shell/ship_list_window.h"
#include "shiplist/shiplist_state.h"
#include "shipview/detail_panel.h"
#include "ui/modal_run.h"
#include "ui/widgets/button.h"
#include "ui/widgets/key_table.h"
#include "ui/widgets/scroll_bar.h"

namespace hullcat {

namespace {

constexpr int16_t kFrameColor = 97;

constexpr int kBarsLeft = 16, kBarsTop = 30, kBarsRight = 604, kBarsBottom = 430;
constexpr int kScrollBarLeft = 605, kScrollBarRight = 625;
constexpr int kNameX = 20, kNameWidth = 196;
constexpr int kValueX = 220, kValueWidth = 80;
constexpr int kBarX = 306, kBarRight = 598;
constexpr int kBarTop = 3, kBarBottom = 12;  // the bar's track in its row

// The scale in a box beside the buttons.
constexpr int kScaleLeft = 285, kScaleTop = 440, kScaleRight = 626, kScaleBottom = 465;

constexpr uint8_t kNameColor = 2;
constexpr uint8_t kValueColor = 3;
constexpr uint8_t kCurrentColor = 15;

// The pair of zeros ends the table.
constexpr KeyCommand kChartKeys[] = {
    {kbEsc, cmCancel}, {kbF3, cmCancel}, {kbEnter, CommandId(ListChartCommand::kSelect)}, {0, 0}};

}  // namespace

ListChartBars::ListChartBars(int x1, int y1, int x2, int y2, const ListChart& c)
    : ListBox(x1, y1, x2, y2, CommandId(ListChartCommand::kBars)), chart(c) {
  // The count is taken once, so the chart's bars must not change in number while this list is in
  // use.
  count = static_cast<int16_t>(c.bars.size());
}

void ListChartBars::DrawRows(int firstRow, int lastRow) {
  pen.currentFont = kListFont;
  pen.textAlignV = 0;
  for (int r = firstRow; r <= lastRow; ++r) {
    const int item = topItem + r;
    const int y = top + kListRowHeight * r;
    const bool isCurrent = item == current;
    // Called for rows past the last bar too, before they are skipped, so that they get their
    // background as well.
    StartBarRow(left, right, y, isCurrent);
    if (item < 1 || item > count) continue;
    const ChartBar& bar = chart.bars[static_cast<size_t>(item - 1)];
    pen.textAlignH = 0;
    pen.drawColor = isCurrent ? kCurrentColor : kNameColor;
    DrawTextField(kNameX, y, kNameWidth, bar.name);
    pen.textAlignH = 2;
    pen.drawColor = isCurrent ? kCurrentColor : kValueColor;
    // Right-aligned: the field ends at its x.
    DrawTextField(kValueX + kValueWidth, y, kValueWidth, bar.figure.text);
    // The bar under the cursor takes the stand-out colour, since its row has a different
    // background and track.
    const uint8_t barColor = !isCurrent ? kValueColor : StandOutColor();
    // The length is scaled against the largest value of the whole chart, not of the visible rows,
    // so bars keep their length while scrolling.
    DrawBar(kBarX, y + kBarTop, kBarRight, y + kBarBottom,
            BarLength(bar.figure.value, chart.largest, BarTrackLength(kBarX, kBarRight)),
            {barColor, isCurrent ? kCurrentBarTrackColor : kBarTrackColor});
  }
  // The pen is shared with the other drawing code, so the settings changed for the rows go back to
  // their defaults.
  pen.textAlignH = 0;
  pen.textBackColor = kNoTextBackground;
  pen.textAccentColor = kDefaultAccentColor;
  pen.currentFont = kDefaultFont;
}

ListChartWindow::ListChartWindow(std::string title, ListChart c)
    : FrameWindow(0, 0, 639, 479, title, kFrameColor, kClientTiledDark), chart(std::move(c)) {}

void ListChartWindow::DrawInterior() {
  DrawSunkenBox(kScaleLeft, kScaleTop, kScaleRight, kScaleBottom, kPanelColor);
  pen.currentFont = kListFont;
  pen.textAlignH = 0;
  pen.textAlignV = 0;
  pen.textBackColor = kNoTextBackground;
  pen.textAccentColor = kPanelColor;
  pen.drawColor = kNameColor;
  std::string scale = chart.figureName + ", a full bar: ";
  // Borrows the text of the first bar that has the largest value, so the scale is written just as
  // the figure in its row.
  for (const ChartBar& bar : chart.bars) {
    if (bar.figure.value == chart.largest) {
      scale += bar.figure.text;
      break;
    }
  }
  DrawTextFitted(kScaleLeft + 5, kScaleTop + 5, kScaleRight - kScaleLeft - 10, scale);
  pen.textAccentColor = kDefaultAccentColor;
  pen.currentFont = kDefaultFont;
}

std::string ListChartTitle(int raceItem, const std::string& figureName) {
  std::string title = ShipListTitle(raceItem);
  // A colon at the end of the list title would stand in the middle of the new one: "All Ships:" by
  // mass becomes "All Ships by Mass".
  if (!title.empty() && title.back() == ':') title.pop_back();
  return title + " by " + figureName;
}

ListChartWindow* BuildListChartWindow(int current) {
  std::vector<int> hulls;
  // The ship list is read from index 1 up to and including its count.
  for (int k = 1; k <= ships.shipListCount; ++k)
    hulls.push_back(ships.shipList[k]);
  ListChart chart =
      ComposeListChart(hulls, ChartFigureOfSort(shell.sortMode, shell.otherSortField));
  // Made before the chart is moved into the window, because it needs the figure's name.
  const std::string title = ListChartTitle(ChosenRaceItem(), chart.figureName);
  auto* window = new ListChartWindow(title, std::move(chart));
  if (window == nullptr) return nullptr;
  // The bars keep a reference, so they get the window's chart and not the local one, which has
  // been moved from.
  auto* bars = new ListChartBars(kBarsLeft, kBarsTop, kBarsRight, kBarsBottom, window->chart);
  window->bars = bars;
  if (bars != nullptr) {
    bars->state |= lfSunkenFrame;
    // The current hull in the middle of the rows when the list is long enough.
    bars->current = static_cast<int16_t>(current);
    // With 25 visible rows and the cursor on 40, the top would be 40 - 12 = 28; near the start of
    // the list it is held at 1.
    bars->topItem = static_cast<int16_t>(std::max(1, current - bars->VisibleRows() / 2));
    // Then the top is held back so that the last page is full: 45 bars in 25 rows allow at most
    // 21. A list shorter than the page gives 1.
    bars->topItem = static_cast<int16_t>(
        std::min<int>(bars->topItem, std::max(1, bars->count - bars->VisibleRows() + 1)));
    bars->AdjustTop();
  }
  Insert(window, bars);
  if (bars != nullptr) {
    Insert(window, new ScrollBar(kScrollBarLeft, kBarsTop - 1, kScrollBarRight, kBarsBottom,
                                 static_cast<int16_t>(bars->VisibleRows()), bars));
  }
  auto* back = new Button(cmCancel, 15, 440, 115, 25, "ESC - Back", 0, kbEsc);
  if (back != nullptr) back->SetHelpText("Back to the ship list");
  Insert(window, back);
  auto* select = new Button(CommandId(ListChartCommand::kSelect), 140, 440, 135, 25,
                            "ENTER - Select", 0, kbEnter);
  if (select != nullptr) select->SetHelpText("Back to the ship list with this hull");
  Insert(window, select);
  auto* keys = new KeyTable(kChartKeys);
  Insert(window, keys);
  // Without its bars or its keys the chart could show nothing or not be left.
  if (bars == nullptr || keys == nullptr) {
    // The views inserted so far are not deleted one by one here; the window is given up as a
    // whole.
    delete window;
    return nullptr;
  }
  MakeCurrent(bars, window);
  return window;
}

// Returns true after a selection; false means an empty list, no window, or a return without
// choosing, and list.current is then unchanged.
bool ShowListChart(ListBox& list) {
  if (ships.shipListCount <= 0) return false;
  ListChartWindow* const window = BuildListChartWindow(list.current);
  if (window == nullptr) return false;
  bool chosen = false;
  ListChartBars* const bars = window->bars;
  RunModal(window, 0, [&](const Event& event) {
    if (event.kind != evCommand) return ModalEnd::kGoOn;
    if (event.code == cmCancel) return ModalEnd::kClose;
    // Enter and the select button send kSelect, while a double click arrives as cmListChosen. The
    // id check ignores such an event from another list.
    const bool select = event.code == CommandId(ListChartCommand::kSelect) ||
                        (event.code == cmListChosen && event.arg == bars->id);
    if (!select) return ModalEnd::kGoOn;
    // Moved before the chart closes: the repaint of the screen shows it.
    list.current = bars->current;
    // The new current item may lie outside the rows in view, so the top has to follow it.
    list.AdjustTop();
    chosen = true;
    return ModalEnd::kClose;
  });
  return chosen;
}

}  // namespace hullcat
