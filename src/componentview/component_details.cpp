/*
 * Turns the loaded engine, beam and torpedo records into ComponentDetails, which the panel draws
 * and the list flattens into cells. ComposeComponentDetails picks the builder for the kind, stamps
 * kind and number on the result, and blanks it if the record was empty. ComponentRowCells then
 * depends on that kind and on the order in which the builders pushed their figures and bars, which
 * must match ComponentColumnHeadings. Nothing is kept between calls: the largest powers are
 * searched for again each time.
 */
#include "componentview/component_details.h"

#include <algorithm>
#include <cstdint>

#include "shiplist/component_specs.h"
#include "shiplist/ship_list.h"
#include "util/strings.h"

namespace hullcat {

namespace {

ComponentFigure Plain(int64_t value) {
  return {value, FormatNumber(value)};
}
ComponentFigure Megacredits(int64_t value) {
  return {value, FormatNumber(value) + " mc"};
}
ComponentFigure Kilotons(int64_t value) {
  return {value, FormatNumber(value) + " kt"};
}

void SetCosts(ComponentDetails& d, const ComponentCost& cost) {
  d.money = Megacredits(cost.money);
  d.tritanium = Kilotons(cost.tritanium);
  d.duranium = Kilotons(cost.duranium);
  d.molybdenum = Kilotons(cost.molybdenum);
}

// An empty component keeps its labels and loses everything else.
void Blank(ComponentDetails& d) {
  d.name.clear();
  d.money = d.tritanium = d.duranium = d.molybdenum = {};
  for (LabelledFigure& f : d.figures)
    f.figure = {};
  // The bars themselves stay, so the labels keep their rows. Their largest must be cleared as
  // well, because for a beam or torpedo it comes from the whole file and can be nonzero even when
  // this record is empty.
  for (ComponentBar& bar : d.bars) {
    bar.figure = {};
    bar.largest = 0;
  }
}

// The largest kill and destructive power of the loaded beams or torpedo systems.
struct Largest {
  int64_t kill = 0, destructive = 0;
};

// Takes the record getter as a function pointer, so one loop serves beams and torpedoes. Numbers
// are 1-based, and both maxima start at 0, which is the result if no record has any power. The two
// maxima may come from different records.
template <typename Figures>
Largest LargestPowers(Figures (*figuresOf)(int), int count) {
  Largest largest;
  for (int n = 1; n <= count; ++n) {
    const Figures f = figuresOf(n);
    largest.kill = std::max<int64_t>(largest.kill, f.killPower);
    largest.destructive = std::max<int64_t>(largest.destructive, f.destructivePower);
  }
  return largest;
}

// Each power is measured against its own maximum, so a weapon can fill one track and not the
// other.
std::vector<ComponentBar> PowerBars(uint16_t kill, uint16_t destructive, const Largest& largest) {
  return {{"Kill power:", Plain(kill), largest.kill},
          {"Destructive power:", Plain(destructive), largest.destructive}};
}

ComponentDetails EngineDetails(int number) {
  const EngineFigures e = EngineFiguresOf(number);
  ComponentDetails d;
  // The whole record is compared with a default one, so a name without figures still counts as
  // filled.
  d.empty = e == EngineFigures{};
  d.name = e.name;
  d.costHeading = "Resources:";
  SetCosts(d, e.cost);
  d.figures = {{"Tech:", Plain(e.tech)}};
  d.barsHeading = "Fuel use:";
  // The scale is this engine's own highest fuel use, so bar lengths can't be compared between
  // engines.
  const int64_t largest = *std::max_element(e.fuelUse.begin(), e.fuelUse.end());
  for (int warp = 1; warp <= kWarpFactors; ++warp) {
    // Warps count from 1 but the array from 0: warp 9 reads fuelUse[8].
    d.bars.push_back({"Warp " + std::to_string(warp), Plain(e.fuelUse[warp - 1]), largest});
  }
  return d;
}

ComponentDetails BeamDetails(int number) {
  const BeamFigures b = BeamFiguresOf(number);
  ComponentDetails d;
  d.empty = b == BeamFigures{};
  d.name = b.name;
  d.costHeading = "Resources:";
  SetCosts(d, b.cost);
  d.figures = {{"Mass:", Kilotons(b.mass)}, {"Tech:", Plain(b.tech)}};
  d.barsHeading = "Power:";
  d.bars = PowerBars(b.killPower, b.destructivePower, LargestPowers(BeamFiguresOf, kBeamCount));
  return d;
}

ComponentDetails TorpedoDetails(int number) {
  const TorpedoFigures t = TorpedoFiguresOf(number);
  ComponentDetails d;
  d.empty = t == TorpedoFigures{};
  d.name = t.name;
  d.costHeading = "Launcher:";
  SetCosts(d, t.launcherCost);
  // This order is also the column order of the list: Mass, Tech, Torp.
  d.figures = {{"Launcher mass:", Kilotons(t.launcherMass)},
               {"Tech:", Plain(t.tech)},
               {"Torpedo cost:", Megacredits(t.torpedoCost)}};
  d.barsHeading = "Power:";
  d.bars =
      PowerBars(t.killPower, t.destructivePower, LargestPowers(TorpedoFiguresOf, kTorpedoCount));
  return d;
}

}  // namespace

int ComponentCount(int kind) {
  switch (kind) {
    case kComponentEngine:
      return kEngineCount;
    case kComponentBeam:
      return kBeamCount;
    case kComponentTorpedo:
      return kTorpedoCount;
    default:
      return 0;
  }
}

std::string ComponentListTitle(int kind) {
  switch (kind) {
    case kComponentEngine:
      return "Engines:";
    case kComponentBeam:
      return "Beam Weapons:";
    case kComponentTorpedo:
      return "Torpedo Systems:";
    default:
      return "";
  }
}

// An unknown kind returns the default details: kind and number 0, empty set, and no labels or
// bars.
ComponentDetails ComposeComponentDetails(int kind, int number) {
  ComponentDetails d;
  switch (kind) {
    case kComponentEngine:
      d = EngineDetails(number);
      break;
    case kComponentBeam:
      d = BeamDetails(number);
      break;
    case kComponentTorpedo:
      d = TorpedoDetails(number);
      break;
    default:
      return d;
  }
  // The builders leave kind and number at 0, so they are set here. Blank touches neither, so an
  // empty component can still be given a row of the right width.
  d.kind = kind;
  d.number = number;
  if (d.empty) Blank(d);
  return d;
}

// The lengths must equal what ComponentRowCells produces: six common cells plus figures and bars,
// so 6+1+1 for an engine, 6+2+2 for a beam and 6+3+2 for a torpedo.
std::vector<std::string> ComponentColumnHeadings(int kind) {
  switch (kind) {
    case kComponentEngine:
      return {"#", "Name", "Money", "Trit", "Dur", "Moly", "Tech", "Warp 9"};
    case kComponentBeam:
      return {"#", "Name", "Money", "Trit", "Dur", "Moly", "Mass", "Tech", "Kill", "Destr"};
    case kComponentTorpedo:
      return {"#", "Name", "Money", "Trit", "Dur", "Moly", "Mass", "Tech", "Torp", "Kill", "Destr"};
    default:
      return {};
  }
}

std::vector<std::string> ComponentRowCells(const ComponentDetails& d) {
  std::vector<std::string> cells;
  if (d.empty) {
    // Sized from the headings, so an empty row still has a cell for each column.
    cells.resize(ComponentColumnHeadings(d.kind).size());
    return cells;
  }
  // Formats the values afresh instead of copying the figures' texts, which carry "mc" or "kt".
  cells = {std::to_string(d.number),       d.name,
           FormatNumber(d.money.value),    FormatNumber(d.tritanium.value),
           FormatNumber(d.duranium.value), FormatNumber(d.molybdenum.value)};
  for (const LabelledFigure& f : d.figures)
    cells.push_back(FormatNumber(f.figure.value));
  // The list has room for one fuel use of an engine: at the top warp.
  const size_t firstBar = d.kind == kComponentEngine && !d.bars.empty() ? d.bars.size() - 1 : 0;
  // An engine's nine bars start at index 8 and add one cell; a beam's two start at 0 and add both.
  for (size_t i = firstBar; i < d.bars.size(); ++i)
    cells.push_back(FormatNumber(d.bars[i].figure.value));
  return cells;
}

}  // namespace hullcat
