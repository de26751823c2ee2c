#include "shipview/list_chart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shiplist/sort_modes.h"
#include "support/ship_list_fixture.h"

namespace hullcat {
namespace {

using test::ShipListFixture;

TEST(ListChart, TheFigureOfEachOrder) {
  struct Case {
    int sortMode, otherField, figure;
  };
  const Case cases[] = {
      {kSortByName, kHullCrew, kHullMass},      {kSortByType, kHullCrew, kHullMass},
      {kSortByHullId, kHullCrew, kChartHullId}, {kSortByOther, kHullCrew, kHullCrew},
      {kSortByOther, kHullMoney, kHullMoney},   {kSortByOther, kHullPictureNumber, kHullMass},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChartFigureOfSort(c.sortMode, c.otherField), c.figure)
        << "mode " << c.sortMode << " field " << c.otherField;
  }
}

// "name text" per bar.
std::vector<std::string> Bars(const ListChart& chart) {
  std::vector<std::string> out;
  for (const ChartBar& bar : chart.bars)
    out.push_back(std::to_string(bar.hull) + " " + bar.name + " " + bar.figure.text);
  return out;
}

TEST(ListChart, OneBarPerHullInListOrderAgainstTheLargest) {
  ShipListFixture fixture({{"Light", {{kHullMass, 30}, {kHullMoney, -5}}},
                           {"Heavy", {{kHullMass, 1500}, {kHullMoney, 0}}},
                           {"Odd", {{kHullMass, -2}, {kHullMoney, -7}}}});
  using V = std::vector<std::string>;
  const std::vector<int> list = {3, 1, 0, 2, 9};  // in list order; numbers of no hull left out
  const ListChart byMass = ComposeListChart(list, kHullMass);
  EXPECT_EQ(byMass.figureName, "Mass");
  EXPECT_EQ(Bars(byMass), (V{"3 Odd -2 kt", "1 Light 30 kt", "2 Heavy 1,500 kt"}));
  EXPECT_EQ(byMass.largest, 1500);
  // Every figure at 0 or below: the largest is the least negative, and no bar shows.
  const ListChart byMoney = ComposeListChart(list, kHullMoney);
  EXPECT_EQ(Bars(byMoney), (V{"3 Odd -7 mc", "1 Light -5 mc", "2 Heavy 0 mc"}));
  EXPECT_EQ(byMoney.largest, 0);
  const ListChart byId = ComposeListChart(list, kChartHullId);
  EXPECT_EQ(byId.figureName, "Hull ID");
  EXPECT_EQ(Bars(byId), (V{"3 Odd 3", "1 Light 1", "2 Heavy 2"}));
  EXPECT_EQ(byId.largest, 3);
  const std::vector<int> empty;
  EXPECT_EQ(ComposeListChart(empty, kHullMass).largest, 0);
}

}  // namespace
}  // namespace hullcat
