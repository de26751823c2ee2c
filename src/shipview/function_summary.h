// The summary of a hull's own special functions on the detail panel: one line per
// function in display order, each with a note of what restricts it ("damaged", its
// levels, its players, "ship"), and a last line that counts the rest when they do
// not all fit above the function button.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "hullfunc/function_queries.h"

namespace hullcat {

// The lines start at x 292 and go down to y 280, 16 pixels each.
constexpr int kFunctionLineX = 292;
constexpr int kFunctionLineHeight = 16;
constexpr int kFunctionAreaBottom = 280;
// Width of a line, and of the lines level with the function button.
constexpr int kFunctionLineWidth = 325;
constexpr int kFunctionButtonClearance = 27;
constexpr int kFunctionNarrowLineWidth = kFunctionLineWidth - kFunctionButtonClearance;

constexpr uint8_t kFunctionLineColor = 2;
constexpr uint8_t kDamagedFunctionColor = 4;

struct FunctionLine {
  int y;
  int width;
  uint8_t color;
  std::string text;
};

struct FunctionSummary {
  std::vector<FunctionLine> lines;
  int nextY;  // below the last line (the first line's y when there is none)
};

// "Cloaking Device (damaged; level 2+; players 1,2; ship)": the function's
// description and, in brackets, what restricts the entry.
std::string FunctionLineText(const FunctionEntry& entry, int damage);

// The lines for the ship from `topY` on: its functions without the universal ones,
// sorted for the description's sort player mask. With more functions than lines of
// room, the last line is "... (+N more)". No lines when the hull has no function of
// its own or the program's heap has no room for the list.
FunctionSummary ComposeFunctionSummary(const ShipDescription& ship, int topY);

}  // namespace hullcat
