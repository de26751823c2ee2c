// The figures of a hull record as the screens show them: the number with its unit
// ("1,234 kt", "245 mc", "7") and the name the screens give the field ("Mass",
// "Money"). The detail panel, the comparison and the chart of a list take these
// texts from here, so that a figure reads the same wherever it is shown.
#pragma once

#include <cstdint>
#include <string>

#include "shiplist/ship_list.h"

namespace hullcat {

// A figure and its text on the panel: {1234, "1,234 kt"}.
struct PanelFigure {
  int32_t value = 0;
  std::string text;
  bool operator==(const PanelFigure&) const = default;
};

// A count without a unit: {1234, "1,234"}.
PanelFigure NumberFigure(int32_t value);
// A mass in kilotons: {1234, "1,234 kt"}.
PanelFigure KilotonFigure(int32_t value);

// The numeric field at a byte offset of ship_list.h (tritanium to money) with the
// unit the panel shows it in; {0, ""} for an offset of no numeric field.
PanelFigure HullFieldFigure(const HullSpec& hull, int field);

// "Mass", "Torpedo launchers", "Money", ...; "" for an offset of no numeric field.
const char* HullFieldName(int field);

}  // namespace hullcat
