// The chart of a ship list: a horizontal bar per hull of the list, in the list's
// order, by the figure the list is sorted on (by mass for the orders by name and by
// type), the hull's name and the figure's text beside it, over the ship list. It
// scrolls like the list, the cursor starting on the list's current hull; Enter (or
// a double click) on a bar goes back to the list with that hull selected, ESC or F3
// back without.
#pragma once

#include <cstdint>
#include <string>

#include "shipview/list_chart.h"
#include "ui/command_ranges.h"
#include "ui/frame_window.h"
#include "ui/widgets/list_box.h"

namespace hullcat {

enum class ListChartCommand : int16_t {
  kBars = 701,
  kSelect = 702,  // Enter: back to the list with the hull under the cursor
};
static_assert(InCommandRange(ListChartCommand::kBars, CommandRange::kListChart) &&
              InCommandRange(ListChartCommand::kSelect, CommandRange::kListChart));

class ListChartBars : public ListBox {
 public:
  // Over the bars of `chart`, which must outlive the list.
  ListChartBars(int x1, int y1, int x2, int y2, const ListChart& chart);

  void DrawRows(int firstRow, int lastRow) override;

  const ListChart& chart;
};

class ListChartWindow : public FrameWindow {
 public:
  ListChartWindow(std::string title, ListChart chart);

  // The scale under the bars: what a full bar stands for.
  void DrawInterior() override;

  ListChart chart;
  ListChartBars* bars = nullptr;
};

// "Quillon Ships by Mass", "All Ships by Hull ID": the list's title and the figure.
std::string ListChartTitle(int raceItem, const std::string& figureName);

// The chart of the ship list as it is now (ships.shipList) for the chosen race and
// order, the cursor on list position `current`; not opened yet. nullptr without
// memory for the window, its bars or its keys.
ListChartWindow* BuildListChartWindow(int current);

// The chart over the ship list screen, its cursor on the current item of `list`
// (the screen's list of ships.shipList). A hull chosen with Enter becomes the
// list's current item, in view, before the chart closes, so that the screen comes
// back with it; true then. Nothing happens for an empty list.
bool ShowListChart(ListBox& list);

}  // namespace hullcat
