// The summary of a hull's own special functions on the detail panel, as texts: one
// line per function in display order, each with a note of what restricts it
// ("damaged", its levels, its players, "ship"), and the text of the line that counts
// the functions a panel has no room for. Where the lines go is the panel's business
// (detail_panel.h); the export lists the same lines.
#pragma once

#include <string>
#include <vector>

#include "hullfunc/function_queries.h"

namespace hullcat {

struct FunctionLine {
  std::string text;
  bool damaged = false;  // the function fails at the description's damage
};

struct FunctionSummary {
  std::vector<FunctionLine> lines;
  // The program's heap had no room for the list of the hull's functions: the panel
  // then shows none, and a reader that must not do without them can tell.
  bool leftOut = false;
};

// "Cloaking Device (damaged; level 2+; players 1,2; ship)": the function's
// description and, in brackets, what restricts the entry.
std::string FunctionLineText(const FunctionEntry& entry, int damage);

// Every line for the ship, however many: its functions without the universal ones,
// sorted for the description's sort player mask. No lines when the hull has no
// function of its own, or when the heap has no room for the list.
FunctionSummary ComposeFunctionSummary(const ShipDescription& ship);

// "... (+3 more)": the last line shown when `notShown` lines did not fit.
std::string MoreFunctionsText(int notShown);

}  // namespace hullcat
