/*
 * Turns a numeric field of a hull record into its value and display text, and gives the field's
 * name. Both lookups go through FindField and one table, so a field's name and unit stay together.
 */
#include "shipview/hull_field_figures.h"

#include "util/strings.h"

namespace hullcat {

namespace {

enum class Unit : uint8_t { kNone, kKilotons, kMegacredits };

struct FieldRow {
  int field;
  const char* name;
  Unit unit;
};

// A field without a row here has neither a figure nor a name, even if the record holds it.
constexpr FieldRow kFieldRows[] = {
    {kHullTritanium, "Tritanium", Unit::kKilotons},
    {kHullDuranium, "Duranium", Unit::kKilotons},
    {kHullMolybdenum, "Molybdenum", Unit::kKilotons},
    {kHullFuel, "Fuel", Unit::kKilotons},
    {kHullCrew, "Crew", Unit::kNone},
    {kHullEngines, "Engines", Unit::kNone},
    {kHullMass, "Mass", Unit::kKilotons},
    {kHullTech, "Tech", Unit::kNone},
    {kHullCargo, "Cargo", Unit::kKilotons},
    {kHullFighterBays, "Fighter bays", Unit::kNone},
    {kHullTorpedoLaunchers, "Torpedo launchers", Unit::kNone},
    {kHullBeams, "Beams", Unit::kNone},
    {kHullMoney, "Money", Unit::kMegacredits},
};

const FieldRow* FindField(int field) {
  for (const FieldRow& row : kFieldRows) {
    if (row.field == field) return &row;
  }
  return nullptr;
}

}  // namespace

PanelFigure NumberFigure(int32_t value) {
  return {value, FormatNumber(value)};
}

PanelFigure KilotonFigure(int32_t value) {
  return {value, FormatNumber(value) + " kt"};
}

PanelFigure HullFieldFigure(const HullSpec& hull, int field) {
  const FieldRow* const row = FindField(field);
  // Tested before the record is read, so an offset outside the table never reaches Field.
  if (row == nullptr) return {};
  const int32_t value = hull.Field(field);
  switch (row->unit) {
    case Unit::kKilotons:
      return KilotonFigure(value);
    case Unit::kMegacredits:
      return {value, FormatNumber(value) + " mc"};
    default:
      return NumberFigure(value);
  }
}

const char* HullFieldName(int field) {
  const FieldRow* const row = FindField(field);
  // The result is never null, so callers can test its first character; ListChart's code does so to
  // recognise an unknown field.
  return row != nullptr ? row->name : "";
}

}  // namespace hullcat
