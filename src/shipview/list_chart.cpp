/*
 * Picks the figure that suits a list's sort order and composes one bar per valid hull, tracking
 * the largest value on the way.
 */
#include "shipview/list_chart.h"

#include "shiplist/ship_list.h"
#include "shiplist/shiplist_state.h"
#include "shiplist/sort_modes.h"

namespace hullcat {

int ChartFigureOfSort(int sortMode, int otherSortField) {
  switch (sortMode) {
    case kSortByHullId:
      return kChartHullId;
    case kSortByOther:
      // An empty name means that the offset is no numeric field; the chart then falls back to the
      // mass.
      if (*HullFieldName(otherSortField) != '\0') return otherSortField;
      return kHullMass;
    default:
      return kHullMass;
  }
}

ListChart ComposeListChart(std::span<const int> hulls, int figure) {
  ListChart chart;
  chart.figureName = figure == kChartHullId ? "Hull ID" : HullFieldName(figure);
  for (const int hull : hulls) {
    if (!IsValidHull(hull)) continue;
    const HullSpec& record = ships.hullSpecs[hull];
    ChartBar bar{hull, record.Name(),
                 figure == kChartHullId ? NumberFigure(hull) : HullFieldFigure(record, figure)};
    // The first bar sets the largest value whatever it is, so the initial 0 never competes with
    // real figures.
    if (chart.bars.empty() || bar.figure.value > chart.largest) chart.largest = bar.figure.value;
    chart.bars.push_back(std::move(bar));
  }
  return chart;
}

}  // namespace hullcat
