// The comparison and the chart of a list in the whole program, run headless with an
// input script and read back through the text trace: hulls marked in the list of
// all ships, then in a race's list sorted by mass, kept through a race switch; four
// hulls compared, then two; the chart opened, a hull chosen in it and the chart
// left again. Also in 16 colours and in black and white.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/hullcat_e2e.h"
#include "support/traced_text.h"

namespace hullcat::test {
namespace {

// All ships by name: the first and the third hull marked. The main screen, "Other..."
// by mass, the Solmeran list, typed to the explorer, which Insert marks (ending the
// typing); back up onto it and over to the Quillon list with its name; the hull
// below it marked; the four compared, a page down; the marks cleared, two marked and
// compared; the chart, a row down, Enter; the chart again and ESC; out.
const char kTour[] =
    "wait 2\nEnter\nwait 2\nIns\nDown\nIns\nwait 2\nEsc\n"
    "L\nwait 6\nw\nEnter\nDown\nEnter\nwait 2\ntype fa\nwait 2\nIns\nwait 2\nUp\n"
    "click 450 436\nwait 2\nDown\nIns\nwait 2\n"
    "F2\nwait 2\nPgDn\nwait 2\nEsc\n"
    "Del\nwait 2\nIns\nIns\nF2\nwait 2\nEsc\n"
    "F3\nwait 2\nDown\nwait 2\nEnter\nwait 2\nF3\nwait 2\nEsc\nwait 2\nEsc\nEsc\n";

struct Tour {
  RunResult result;
  std::vector<TracedText> drawn;

  // The position of the first text from `from` on that `match` accepts, or -1.
  template <typename Match>
  int FindIf(int from, Match match) const {
    for (size_t i = static_cast<size_t>(std::max(from, 0)); i < drawn.size(); ++i) {
      if (match(drawn[i])) return static_cast<int>(i);
    }
    return -1;
  }
  int Find(int from, const std::string& text) const {
    return FindIf(from, [&](const TracedText& t) { return t.text == text; });
  }
  // The mark `number` in the cell at the end of the list row at `y` (its digit
  // centred in the cell, x 264 to 279), black, or white in black and white.
  int FindMark(int from, int number, int y) const {
    return FindIf(from, [&](const TracedText& t) {
      return t.text == std::to_string(number) && t.y == y && t.x >= 264 && t.x < 280 &&
             (t.color == 0 || t.color == 15) && t.font == 3;
    });
  }
  // The names under the comparison's pictures, from `from` on up to `to` (the
  // table's first row).
  std::vector<std::string> HeaderNames(int from, int to) const {
    std::vector<std::string> names;
    for (int i = from; i < to; ++i) {
      const TracedText& t = drawn[static_cast<size_t>(i)];
      if (t.y == 130 && t.font == 3 && t.color == 15 && t.x > 160) names.push_back(t.text);
    }
    return names;
  }
  // The text drawn last at (x, y) before position `before`.
  std::string LastAt(int x, int y, int before) const {
    for (int i = before - 1; i >= 0; --i) {
      const TracedText& t = drawn[static_cast<size_t>(i)];
      if (t.x == x && t.y == y) return t.text;
    }
    return "";
  }
};

Tour RunTour(const std::vector<std::string>& arguments) {
  ScratchDir side;
  side.Write("input.txt", kTour);
  RunOptions options;
  options.env = {{"HULLCAT_INPUT", side.File("input.txt")},
                 {"HULLCAT_TRACE", side.File("trace.txt")},
                 {"HULLCAT_SEED", "7"}};
  options.workingDirectory = side.path();
  Tour tour;
  tour.result = RunHullcat(arguments, options);
  tour.drawn = ReadTextTrace(side.File("trace.txt"));
  return tour;
}

void CheckTour(const Tour& tour, const std::string& mode) {
  int at = tour.Find(0, "All Ships:");
  ASSERT_GE(at, 0) << mode;
  at = tour.FindMark(at, 1, 50);
  EXPECT_GE(at, 0) << mode << ": the first hull's mark";
  at = tour.FindMark(at, 2, 82);
  EXPECT_GE(at, 0) << mode << ": the third hull's mark";

  at = tour.Find(at, "Solmeran Ships:");
  ASSERT_GE(at, 0) << mode;
  EXPECT_EQ(tour.LastAt(30, 50, tour.Find(at, "FA_")), " Drifthold Small Freighter")
      << mode << ": sorted by mass";
  at = tour.FindMark(at, 3, 146);
  EXPECT_GE(at, 0) << mode << ": the explorer marked, the typing ended";

  at = tour.Find(at, "Quillon Ships:");
  ASSERT_GE(at, 0) << mode << ": the race switch";
  const int explorerRow =
      tour.FindIf(at, [](const TracedText& t) { return t.text == " Farwander Ramscoop Explorer"; });
  ASSERT_GE(explorerRow, 0) << mode;
  EXPECT_GE(tour.FindMark(at, 3, tour.drawn[static_cast<size_t>(explorerRow)].y), 0)
      << mode << ": the mark kept through the race switch";

  const int four = tour.Find(at, "Compare Hulls");
  ASSERT_GE(four, 0) << mode;
  const int two = tour.Find(four + 1, "Compare Hulls");
  ASSERT_GE(two, 0) << mode;
  const std::vector<std::string> firstFour = {"Acolyte Gunship", "Anvil Destroyer", "Farwander ",
                                              "Ledger Patrol "};
  EXPECT_EQ(tour.HeaderNames(four, tour.Find(four, "Mass:")), firstFour) << mode;
  EXPECT_GE(tour.Find(four, "Mine Hit:"), 0) << mode;
  EXPECT_GE(tour.Find(four, "Resources:"), 0) << mode;
  const int chart = tour.Find(two, "Quillon Ships by Mass");
  ASSERT_GE(chart, 0) << mode;
  EXPECT_EQ(tour.HeaderNames(two, tour.Find(two, "Mass:")),
            (std::vector<std::string>{"Tallyman Freighter", "Longstride Jump Clipper"}))
      << mode;

  // Enter on the chart's row under the cursor: the list comes back with that hull.
  const int panelAfter =
      tour.FindIf(chart, [](const TracedText& t) { return t.x == 293 && t.y == 19; });
  ASSERT_GE(panelAfter, 0) << mode;
  std::string chosen;
  for (int i = chart; i < panelAfter; ++i) {
    const TracedText& t = tour.drawn[static_cast<size_t>(i)];
    if (t.x == 20 && t.font == 3 && t.color == 15) chosen = t.text;
  }
  EXPECT_EQ(chosen, "Drifthold Bulk Freighter") << mode;
  EXPECT_EQ(tour.drawn[static_cast<size_t>(panelAfter)].text, chosen) << mode;
  // The chart once more, left with ESC: the list under it as it was.
  const int again = tour.Find(panelAfter, "Quillon Ships by Mass");
  ASSERT_GE(again, 0) << mode;
  EXPECT_EQ(
      tour.FindIf(again,
                  [&](const TracedText& t) { return t.x == 293 && t.y == 19 && t.text != chosen; }),
      -1)
      << mode;

  EXPECT_GE(tour.Find(again, "Choose a race:"), 0) << mode << ": back on the main screen";
  EXPECT_EQ(tour.result.exitCode, 0) << tour.result.out << tour.result.err;
  EXPECT_NE(tour.result.out.find("Thank you for using Vantor.\n"), std::string::npos) << mode;
}

TEST(ComparisonE2e, MarkCompareAndChartInEveryColourMode) {
  for (const std::string mode : {"", "/v", "/b"}) {
    std::vector<std::string> arguments = {"/t"};
    if (!mode.empty()) arguments.push_back(mode);
    CheckTour(RunTour(arguments), mode.empty() ? "256 colours" : mode);
  }
}

}  // namespace
}  // namespace hullcat::test
