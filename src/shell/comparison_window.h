// The comparison screen: the marked hulls side by side over the ship list. A
// column per hull with its picture and name, then a table of a row per figure of
// the detail panel and per special function (shipview/hull_comparison.h): each
// value as the panel writes it, the best of its row in a colour of its own, and a
// bar after it against the largest value of the row. The table scrolls like a list
// (arrows, PgUp/PgDn, Home/End, the wheel); ESC, Enter or F2 go back. Without hulls
// it says how to mark them.
#pragma once

#include <cstdint>
#include <span>

#include "shipview/hull_comparison.h"
#include "ui/command_ranges.h"
#include "ui/frame_window.h"
#include "ui/widgets/list_box.h"

namespace hullcat {

enum class ComparisonCommand : int16_t {
  kTable = 601,
};
static_assert(InCommandRange(ComparisonCommand::kTable, CommandRange::kComparison));

// What the screen says when there is nothing to compare.
extern const char kHowToMarkText[];

class ComparisonTable : public ListBox {
 public:
  // Over the rows of `comparison`, which must outlive the table.
  ComparisonTable(int x1, int y1, int x2, int y2, const HullComparison& comparison);

  void DrawRows(int firstRow, int lastRow) override;
  // Headings are not for the cursor.
  bool CanSelect(int index) override;

  const HullComparison& comparison;
};

class ComparisonWindow : public FrameWindow {
 public:
  explicit ComparisonWindow(HullComparison comparison);

  // The pictures and names of the hulls, or the text on marking; the legend.
  void DrawInterior() override;

  HullComparison comparison;
  ComparisonTable* table = nullptr;
};

// The screen for `hulls`, not opened yet; nullptr without memory for the window,
// its table (when there are hulls) or its keys.
ComparisonWindow* BuildComparisonWindow(std::span<const int> hulls);

// The comparison of `hulls` over the screen below; returns when the user leaves it.
void ShowComparison(std::span<const int> hulls);

}  // namespace hullcat
