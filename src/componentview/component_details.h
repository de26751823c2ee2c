// What the component screens show of an engine, a beam weapon or a torpedo system,
// composed apart from drawing it, as plain data: each figure as its number and its
// text, in the order and under the labels the screens show them, and the bars of the
// component with the largest value each is measured against. The screens place
// these texts (component_panel.h, component_table.h); the export reads the same
// values, so that each figure is worked out here alone. No places, colours or fonts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hullcat {

// A figure and its text: {245, "245 mc"}. The largest figures are 32-bit unsigned.
struct ComponentFigure {
  int64_t value = 0;
  std::string text;
  bool operator==(const ComponentFigure&) const = default;
};

struct LabelledFigure {
  std::string label;  // "Tech:"
  ComponentFigure figure;
  bool operator==(const LabelledFigure&) const = default;
};

// A bar of a chart: its label, its figure, and the largest figure of its set, which
// fills the bar's track.
struct ComponentBar {
  std::string label;  // "Warp 9", "Kill power:"
  ComponentFigure figure;
  int64_t largest = 0;
  bool operator==(const ComponentBar&) const = default;
};

struct ComponentDetails {
  int kind = 0;  // kComponentEngine, kComponentBeam or kComponentTorpedo
  int number = 0;
  // The record holds no name and no figure (a slot the file leaves unused, a file too
  // short to read, a number outside the file): every text is empty, every figure 0,
  // and the labels stay, so that the panel shows an empty component.
  bool empty = true;
  std::string name;
  // The four costs: "Resources:", or "Launcher:" for the launcher of a torpedo system.
  std::string costHeading;
  ComponentFigure money, tritanium, duranium, molybdenum;
  // Tech level, mass, the price of one torpedo: in the order shown.
  std::vector<LabelledFigure> figures;
  // The fuel use at warp 1 to 9 against the engine's own largest; or the kill and the
  // destructive power against the largest of the file.
  std::string barsHeading;
  std::vector<ComponentBar> bars;
};

// How many components of the kind a ship list holds: 9 engines, 10 beams, 10 torpedo
// systems; 0 for any other kind.
int ComponentCount(int kind);

// "Engines:", "Beam Weapons:", "Torpedo Systems:".
std::string ComponentListTitle(int kind);

// The loaded component `number` (1 to ComponentCount(kind)) as the panel shows it.
ComponentDetails ComposeComponentDetails(int kind, int number);

// The columns of the component list, in order: the number, the name, the four
// costs, the figures, and the bars' figures (of an engine only the fuel use at warp
// 9: "Money", "Trit", "Dur", "Moly", "Tech", "Warp 9").
std::vector<std::string> ComponentColumnHeadings(int kind);

// The component's row under those headings: its number, its name and its figures as
// plain numbers with thousands separators; an empty component's cells are all empty.
std::vector<std::string> ComponentRowCells(const ComponentDetails& details);

}  // namespace hullcat
