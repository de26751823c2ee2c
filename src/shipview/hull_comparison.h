// A few hulls side by side, composed as data: one column per hull (its details as
// the panel has them), one row per figure the panel shows, in the panel's order and
// with its texts, then one row per special function any of them has, marked per
// hull as the function screen marks it. In each row of figures the best value is
// judged (more is better for some figures, less for others, neither for the rest)
// and the largest value is the full length of the row's bars. No places, colours or
// drawing: the comparison screen places these.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "shipview/hull_field_figures.h"
#include "shipview/ship_details.h"

namespace hullcat {

enum class Judgement : uint8_t {
  kNotJudged,  // what is better depends on whose side the player takes
  kMoreIsBetter,
  kLessIsBetter,
};

// Which of `values` are the best under `judgement`: the largest or the smallest, every
// one of them when several tie. None when the row is not judged, and none when no
// value differs from another (a single value included): there is nothing to choose.
std::vector<bool> BestValues(std::span<const int32_t> values, Judgement judgement);

enum class ComparisonRowKind : uint8_t {
  kFigure,    // a value per hull, judged, with bars
  kHeading,   // a label alone ("Resources:")
  kFunction,  // a special function: the markers of each hull's entries for it, or "-"
  kNote,      // a label alone that says why there are no function rows
};

struct ComparisonCell {
  PanelFigure figure;  // of a function row: the markers as the text, value 0
  bool best = false;
};

struct ComparisonRow {
  ComparisonRowKind kind = ComparisonRowKind::kFigure;
  std::string label;
  Judgement judgement = Judgement::kNotJudged;
  int32_t largest = 0;                // of a figure row: the full length of its bars
  std::vector<ComparisonCell> cells;  // one per hull in column order; none for a label alone
};

struct HullComparison {
  std::vector<ShipDetails> hulls;  // the columns
  std::vector<ComparisonRow> rows;
};

// The text of a function row's cell for a hull that does not have the function.
constexpr char kNoFunctionMark[] = "-";

// The comparison of `hulls` in that order; numbers that name no hull are left out.
// The fuel burn rows are there when the configuration burns fuel, the priority
// points when the build queue uses them (as on the panel). The function rows come
// from the function screen's entries of each hull (its own and the universal ones,
// for every player and level), in the order of the first column that has each; when
// the program's heap has no room for a hull's entries, a note says they are left out.
HullComparison CompareHulls(std::span<const int> hulls);

}  // namespace hullcat
