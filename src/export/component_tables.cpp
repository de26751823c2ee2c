/*
 * Builds one export table for each of the three component groups, reading figures by 1-based id
 * and turning each record into a row of cells. Columns are declared first and rows are filled
 * afterwards, and nothing but position ties a cell to its column. The order in which a function
 * pushes cells must therefore follow the order in which it declared the columns. The small helpers
 * keep the shared parts, the id and name columns and the four cost cells, alike in all three
 * tables.
 */
#include "export/component_tables.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "shiplist/component_specs.h"
#include "shiplist/ship_list.h"
#include "util/strings.h"

namespace hullcat::exporting {

namespace {

// Starts a table with the id and name columns, so each row built for it has to begin with an
// integer cell and a text cell.
Table Named(const char* name, const char* title) {
  Table table;
  table.name = name;
  table.title = title;
  table.columns = {{"id", "Id", CellKind::kInteger}, {"name", "Name", CellKind::kText}};
  return table;
}

// Appends after the columns already there; the columns keep the default presence and so appear in
// every output.
void AddIntegerColumns(Table& table,
                       std::initializer_list<std::pair<const char*, const char*>> columns) {
  for (const auto& [name, title] : columns)
    table.columns.push_back({name, title, CellKind::kInteger});
}

// Pushes exactly four cells: money, tritanium, duranium, molybdenum. Callers declare their four
// cost columns in this same order, and a change here shifts the later cells of all three tables.
void AppendCost(std::vector<Cell>& row, const ComponentCost& cost) {
  for (uint16_t value : {cost.money, cost.tritanium, cost.duranium, cost.molybdenum})
    row.push_back(Cell::Integer(value));
}

}  // namespace

Table EngineTable() {
  Table table = Named("engines", "Engines");
  AddIntegerColumns(table, {{"money", "Money"},
                            {"tritanium", "Tritanium"},
                            {"duranium", "Duranium"},
                            {"molybdenum", "Molybdenum"},
                            {"tech", "Tech"}});
  // Adds the columns fuel_warp_1 up to fuel_warp_ followed by kWarpFactors, after the tech column.
  for (int warp = 1; warp <= kWarpFactors; ++warp)
    table.columns.push_back({"fuel_warp_" + IntToString(warp), "Fuel at warp " + IntToString(warp),
                             CellKind::kInteger});
  for (int id = 1; id <= kEngineCount; ++id) {
    const EngineFigures engine = EngineFiguresOf(id);
    std::vector<Cell> row = {Cell::Integer(id), Cell::Text(engine.name)};
    AppendCost(row, engine.cost);
    row.push_back(Cell::Integer(engine.tech));
    // The first value lands under warp 1, the second under warp 2 and so on, so fuelUse has to
    // hold its values in warp order. With fewer values than warp columns the row would simply end
    // in empty cells.
    for (uint32_t use : engine.fuelUse)
      row.push_back(Cell::Integer(use));
    table.rows.push_back(std::move(row));
  }
  return table;
}

Table BeamTable() {
  Table table = Named("beams", "Beam weapons");
  AddIntegerColumns(table, {{"money", "Money"},
                            {"tritanium", "Tritanium"},
                            {"duranium", "Duranium"},
                            {"molybdenum", "Molybdenum"},
                            {"mass", "Mass"},
                            {"tech", "Tech"},
                            {"kill_power", "Kill power"},
                            {"destructive_power", "Destructive power"}});
  for (int id = 1; id <= kBeamCount; ++id) {
    const BeamFigures beam = BeamFiguresOf(id);
    std::vector<Cell> row = {Cell::Integer(id), Cell::Text(beam.name)};
    AppendCost(row, beam.cost);
    // Same order as the last four columns declared above: mass, tech, kill power, destructive
    // power.
    for (uint16_t value : {beam.mass, beam.tech, beam.killPower, beam.destructivePower})
      row.push_back(Cell::Integer(value));
    table.rows.push_back(std::move(row));
  }
  return table;
}

Table TorpedoTable() {
  Table table = Named("torpedoes", "Torpedo systems");
  AddIntegerColumns(table, {{"torpedo_cost", "Torpedo cost"},
                            {"launcher_money", "Launcher money"},
                            {"launcher_tritanium", "Launcher tritanium"},
                            {"launcher_duranium", "Launcher duranium"},
                            {"launcher_molybdenum", "Launcher molybdenum"},
                            {"launcher_mass", "Launcher mass"},
                            {"tech", "Tech"},
                            {"kill_power", "Kill power"},
                            {"destructive_power", "Destructive power"}});
  for (int id = 1; id <= kTorpedoCount; ++id) {
    const TorpedoFigures torpedo = TorpedoFiguresOf(id);
    // The price of a torpedo comes before the launcher's costs, so it is pushed here, ahead of
    // AppendCost; the launcher's money is then the fourth cell.
    std::vector<Cell> row = {Cell::Integer(id), Cell::Text(torpedo.name),
                             Cell::Integer(torpedo.torpedoCost)};
    AppendCost(row, torpedo.launcherCost);
    for (uint16_t value :
         {torpedo.launcherMass, torpedo.tech, torpedo.killPower, torpedo.destructivePower})
      row.push_back(Cell::Integer(value));
    table.rows.push_back(std::move(row));
  }
  return table;
}

}  // namespace hullcat::exporting
