/*
 * Builds the comparison table in two stages. CompareHulls first composes the details of every
 * valid hull as the columns, then the row builders append to the same HullComparison, so the order
 * of the calls is the order of the rows. Figure rows come from static tables that pair a label and
 * a judgement with a function reading one figure; function rows come from lists collected per hull
 * and merged. Cells are matched to columns by position alone, so the columns must be complete
 * before the first row is added.
 */
#include "shipview/hull_comparison.h"

#include <algorithm>

#include "hullfunc/basic_functions.h"
#include "hullfunc/function_queries.h"
#include "hullfunc/function_texts.h"
#include "io/memory.h"
#include "shipview/hull_figures.h"

namespace hullcat {

namespace {

// All 16 bits set, so that neither collecting nor sorting the entries is narrowed to some players.
constexpr uint16_t kEveryone = 0xFFFF;

using FigureOf = PanelFigure (*)(const ShipDetails&);

// One table row. The lambdas in the tables capture nothing, which is what lets them convert to the
// plain function pointer held here.
struct FigureRow {
  const char* label;
  Judgement judgement;
  FigureOf figure;
};

constexpr Judgement kMore = Judgement::kMoreIsBetter;
constexpr Judgement kLess = Judgement::kLessIsBetter;
constexpr Judgement kNone = Judgement::kNotJudged;

// The rows down to the mine hit, as the panel's upper part shows them.
const FigureRow kHullRows[] = {
    {"Mass:", kNone, [](const ShipDetails& d) { return d.mass; }},
    {"Engines:", kMore, [](const ShipDetails& d) { return d.engines; }},
    {"Tech:", kNone, [](const ShipDetails& d) { return d.tech; }},
    {"Crew:", kMore, [](const ShipDetails& d) { return d.crew; }},
    {"Cargo:", kMore, [](const ShipDetails& d) { return d.cargo; }},
    {"Fuel:", kMore, [](const ShipDetails& d) { return d.fuel; }},
    {"Beams:", kMore, [](const ShipDetails& d) { return NumberFigure(d.beams); }},
    {"Torp launchers:", kMore,
     [](const ShipDetails& d) { return NumberFigure(d.torpedoLaunchers); }},
    {"Fighter bays:", kMore, [](const ShipDetails& d) { return NumberFigure(d.fighterBays); }},
    {"Mine Hit:", kLess, [](const ShipDetails& d) { return d.mineHit; }},
};

// The fuel burn line of the panel as two rows: per turn, then per fight.
const FigureRow kFuelBurnRows[] = {
    {"Fuel burn:", kLess,
     [](const ShipDetails& d) {
       // The details keep the fuel figures as bare numbers, with only the joint line as text, so
       // each half gets its own text here.
       return PanelFigure{d.fuelPerTurn, FuelPerTurnText(d.fuelPerTurn)};
     }},
    {"", kLess,
     [](const ShipDetails& d) {
       return PanelFigure{d.fuelPerFight, FuelPerFightText(d.fuelPerFight)};
     }},
};

const FigureRow kResourceRows[] = {
    {"Money:", kLess, [](const ShipDetails& d) { return d.money; }},
    {"Tritanium:", kLess, [](const ShipDetails& d) { return d.tritanium; }},
    {"Duranium:", kLess, [](const ShipDetails& d) { return d.duranium; }},
    {"Molybdenum:", kLess, [](const ShipDetails& d) { return d.molybdenum; }},
};

const FigureRow kPriorityPointRows[] = {
    {"Build:", kNone, [](const ShipDetails& d) { return d.pbpBuild; }},
    {"Kill:", kNone, [](const ShipDetails& d) { return d.pbpKill; }},
    {"Scrap:", kNone, [](const ShipDetails& d) { return d.pbpScrap; }},
};

ComparisonRow LabelRow(ComparisonRowKind kind, std::string label) {
  ComparisonRow row;
  row.kind = kind;
  row.label = std::move(label);
  return row;
}

// Appends one row per table entry, with a cell for each column in column order. The values are
// also kept in a list of their own, because the best can be judged only once the whole row is
// known.
void AddFigureRows(HullComparison& c, std::span<const FigureRow> rows) {
  for (const FigureRow& r : rows) {
    ComparisonRow row;
    row.label = r.label;
    row.judgement = r.judgement;
    std::vector<int32_t> values;
    for (const ShipDetails& d : c.hulls) {
      row.cells.push_back({r.figure(d), false});
      values.push_back(row.cells.back().figure.value);
    }
    const std::vector<bool> best = BestValues(values, r.judgement);
    for (size_t i = 0; i < row.cells.size(); ++i)
      row.cells[i].best = best[i];
    // The plain maximum whatever the judgement: mine hits of 50 and 99 give 99 here, while the
    // cell with 50 is marked best. The test for no values keeps the end iterator from being
    // dereferenced.
    row.largest = values.empty() ? 0 : *std::max_element(values.begin(), values.end());
    c.rows.push_back(std::move(row));
  }
}

// The function screen's entries of a hull, in its order for every player; false
// when the program's heap has no room for them (as for every list of functions).
bool ScreenFunctions(int hull, std::vector<FunctionEntry>& out) {
  // The first call passes no buffer and serves only to get the count; the second fills the block.
  // Both must ask with the same masks, or the count would not fit the entries.
  const int count = CollectHullFunctions(hull, nullptr, 0, 0, kEveryone, kEveryone, 0);
  // Having no entries counts as success and leaves the list empty, which keeps it apart from a
  // failed allocation.
  if (count <= 0) return true;
  auto* entries = static_cast<FunctionEntry*>(
      AllocZeroed(static_cast<uint32_t>(count) * sizeof(FunctionEntry)));
  if (entries == nullptr) return false;
  CollectHullFunctions(hull, entries, count, 0, kEveryone, kEveryone, 0);
  SortFunctionList(entries, count, CompareFunctionEntries, kEveryone);
  // The vector takes its own copies, so this has to come before the block is freed.
  out.assign(entries, entries + count);
  FreeBlock(entries);
  return true;
}

void AddFunctionRows(HullComparison& c) {
  c.rows.push_back(LabelRow(ComparisonRowKind::kHeading, "Special functions:"));
  std::vector<std::vector<FunctionEntry>> perHull(c.hulls.size());
  bool leftOut = false;
  // The call stands to the left of the ||, so it runs for every hull even after one has failed.
  for (size_t i = 0; i < c.hulls.size(); ++i)
    leftOut = !ScreenFunctions(c.hulls[i].hull, perHull[i]) || leftOut;
  // One failure drops the function rows of all hulls: an empty list would otherwise show "-" and
  // claim that the hull lacks the function.
  if (leftOut) {
    c.rows.push_back(LabelRow(ComparisonRowKind::kNote, "(left out: not enough memory)"));
    return;
  }
  std::vector<uint16_t> functions;  // in the order of the first column that has each
  // Merges the lists without duplicates: columns with functions 5, 9 and 9, 2 give the rows 5, 9,
  // 2.
  for (const auto& entries : perHull) {
    for (const FunctionEntry& e : entries) {
      if (std::find(functions.begin(), functions.end(), e.function) == functions.end())
        functions.push_back(e.function);
    }
  }
  if (functions.empty()) c.rows.push_back(LabelRow(ComparisonRowKind::kNote, "none"));
  for (const uint16_t function : functions) {
    ComparisonRow row = LabelRow(ComparisonRowKind::kFunction, BasicFunctionDescription(function));
    for (const auto& entries : perHull) {
      std::string markers;
      for (const FunctionEntry& e : entries) {
        if (e.function != function) continue;
        const std::string marker = FunctionOriginMarker(e);
        // A hull can have several entries for one function; a marker that the cell's text already
        // contains is not added again.
        if (markers.find(marker) != std::string::npos) continue;
        if (!markers.empty()) markers += ' ';
        markers += marker;
      }
      // A cell is added even for a hull without the function, so that the row keeps one cell per
      // column.
      row.cells.push_back({{0, markers.empty() ? kNoFunctionMark : markers}, false});
    }
    c.rows.push_back(std::move(row));
  }
}

}  // namespace

// The result runs parallel to the values: 3, 7, 7 gives false, true, true when more is better and
// true, false, false when less is. The empty case returns early because the iterators are
// dereferenced below.
std::vector<bool> BestValues(std::span<const int32_t> values, Judgement judgement) {
  std::vector<bool> best(values.size(), false);
  if (judgement == Judgement::kNotJudged || values.empty()) return best;
  const auto [low, high] = std::minmax_element(values.begin(), values.end());
  if (*low == *high) return best;
  const int32_t target = judgement == Judgement::kMoreIsBetter ? *high : *low;
  for (size_t i = 0; i < values.size(); ++i)
    best[i] = values[i] == target;
  return best;
}

HullComparison CompareHulls(std::span<const int> hulls) {
  HullComparison c;
  for (const int hull : hulls) {
    // A number left out gets no column, so columns need not line up with the argument; a hull
    // given twice gets two columns.
    if (IsValidHull(hull)) c.hulls.push_back(ComposeShipDetails(DescribeHull(hull)));
  }
  if (c.hulls.empty()) return c;
  AddFigureRows(c, kHullRows);
  // The flag follows the configuration and not the hull, so the first column speaks for all.
  // Reading it relies on the return above for an empty comparison.
  if (c.hulls.front().showFuelBurn) AddFigureRows(c, kFuelBurnRows);
  c.rows.push_back(LabelRow(ComparisonRowKind::kHeading, "Resources:"));
  AddFigureRows(c, kResourceRows);
  if (c.hulls.front().showPriorityPoints) {
    c.rows.push_back(LabelRow(ComparisonRowKind::kHeading, "PBPs:"));
    AddFigureRows(c, kPriorityPointRows);
  }
  AddFunctionRows(c);
  return c;
}

}  // namespace hullcat
