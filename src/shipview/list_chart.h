// A chart of a ship list as data: one bar per hull in the list's order, with the
// hull's name and the figure the list is sorted on (its text as the panel shows
// it), and the largest figure, the full length of the bars. The chart screen draws it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "shipview/hull_field_figures.h"

namespace hullcat {

// The figure of a chart: a numeric field of the hull record (its byte offset), or
// the hull's number.
constexpr int kChartHullId = -1;

// The figure a list in `sortMode` is charted by: the chosen field for sorting by a
// hull field, the hull number for the order by hull id, the mass for the orders by
// name and by armament type, which sort on no figure.
int ChartFigureOfSort(int sortMode, int otherSortField);

struct ChartBar {
  int hull = 0;
  std::string name;
  PanelFigure figure;
};

struct ListChart {
  std::string figureName;  // "Mass", "Hull ID", ...
  std::vector<ChartBar> bars;
  int32_t largest = 0;  // the largest figure; 0 for an empty list
};

// The chart of `hulls` (a list's entries, in order) by `figure`.
ListChart ComposeListChart(std::span<const int> hulls, int figure);

}  // namespace hullcat
