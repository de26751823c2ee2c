/*
 * Composes the export's document from the loaded ship list, one function per table. HullTable and
 * RaceTable go through the shared `ships` data by hull and by player, HostTable through the host
 * configuration, and ComposeShipListDocument puts these together with the component and function
 * tables made elsewhere. Columns and cells are built apart and belong together by position alone,
 * so a change to the order of the one needs the same change to the other. Nothing in `ships` is
 * changed here.
 */
#include "export/ship_list_document.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "config/host_stores.h"
#include "export/component_tables.h"
#include "export/function_table.h"
#include "export/hull_picture_png.h"
#include "io/fatal_error.h"
#include "shiplist/ship_list.h"
#include "shiplist/shiplist_state.h"
#include "shipview/ship_details.h"
#include "util/strings.h"

namespace hullcat::exporting {

namespace {

// The hull table's figures: each the panel's own (ComposeShipDetails), in the order
// of the table.
struct FigureColumn {
  // `name` and `title` go into the column; `value` is a plain function pointer, which the lambdas
  // convert to because they capture nothing, and so the array can be constexpr.
  const char* name;
  const char* title;
  int32_t (*value)(const ShipDetails&);
};
// HullTable goes through this array once for the columns and once per hull for the cells, so an
// entry added, removed or moved here keeps the two in step. The entries with int32_t{...} widen
// plain fields, the others take the `value` of a figure.
constexpr FigureColumn kFigureColumns[] = {
    {"mass", "Mass", [](const ShipDetails& d) { return d.mass.value; }},
    {"tech", "Tech", [](const ShipDetails& d) { return d.tech.value; }},
    {"crew", "Crew", [](const ShipDetails& d) { return d.crew.value; }},
    {"cargo", "Cargo", [](const ShipDetails& d) { return d.cargo.value; }},
    {"fuel", "Fuel", [](const ShipDetails& d) { return d.fuel.value; }},
    {"engines", "Engines", [](const ShipDetails& d) { return d.engines.value; }},
    {"beams", "Beams", [](const ShipDetails& d) { return int32_t{d.beams}; }},
    {"launchers", "Torpedo launchers",
     [](const ShipDetails& d) { return int32_t{d.torpedoLaunchers}; }},
    {"bays", "Fighter bays", [](const ShipDetails& d) { return int32_t{d.fighterBays}; }},
    {"money", "Money", [](const ShipDetails& d) { return d.money.value; }},
    {"tritanium", "Tritanium", [](const ShipDetails& d) { return d.tritanium.value; }},
    {"duranium", "Duranium", [](const ShipDetails& d) { return d.duranium.value; }},
    {"molybdenum", "Molybdenum", [](const ShipDetails& d) { return d.molybdenum.value; }},
    {"hull_class", "Class", [](const ShipDetails& d) { return int32_t{d.hullClass}; }},
};

std::string PlayerText(int player) {
  return IntToString(player);
}

// The slots of the player's truehull row that hold the hull.
std::vector<int> SlotsOf(int player, int hull) {
  // Players and slots count from 1 but the array from 0: slot 5 of player 3 is trueHulls[2][4]. A
  // hull that stands in several slots gives them all, in ascending order.
  std::vector<int> slots;
  for (int s = 1; s <= kTrueHullSlots; ++s)
    if (ships.trueHulls[player - 1][s - 1] == hull) slots.push_back(s);
  return slots;
}

// The numbers 3 and 12 give "3 12"; an empty list gives an empty text, which HullTable avoids by
// testing the slots first.
std::string JoinedNumbers(const std::vector<int>& numbers) {
  std::string text;
  for (int n : numbers) {
    if (!text.empty()) text += ' ';
    text += IntToString(n);
  }
  return text;
}

// No lines give an empty cell and not an empty text, so that JSON has null there.
Cell Lines(const std::vector<std::string>& lines) {
  if (lines.empty()) return Cell::Empty();
  std::string text;
  for (const std::string& line : lines) {
    if (!text.empty()) text += '\n';
    text += line;
  }
  return Cell::Text(text);
}

// The panel's weapons, mine hit, fuel burn and priority points (empty where the
// panel shows none) and its function lines, all of them.
void AppendPanelFigures(const ShipDetails& d, std::vector<Cell>& row) {
  // The cells from here on follow the order of the columns "weapons" to "functions" in HullTable.
  row.push_back(Cell::Text(d.weapons));
  row.push_back(Cell::Integer(d.mineHit.value));
  // A figure that the panel hides still gets its cell, an empty one; without it the cells after it
  // would slide under the wrong columns.
  for (int32_t burn : {int32_t{d.fuelPerTurn}, int32_t{d.fuelPerFight}})
    row.push_back(d.showFuelBurn ? Cell::Integer(burn) : Cell::Empty());
  for (const PanelFigure* points : {&d.pbpBuild, &d.pbpKill, &d.pbpScrap})
    row.push_back(d.showPriorityPoints ? Cell::Integer(points->value) : Cell::Empty());
  // Without room for the list the panel shows no function; the export must not be
  // written without them.
  if (d.functions.leftOut) FatalError("Out of memory");
  std::vector<std::string> lines;
  for (const FunctionLine& line : d.functions.lines)
    lines.push_back(line.text);
  row.push_back(Lines(lines));
}

// Makes one row per hull, its cells in the order of the columns: the fixed ones, the figures, the
// panel's figures, the races, then two for each player. The columns of the page and those of the
// files stand in the same row, and each writer picks its own by the column's presence.
Table HullTable(bool withPictures) {
  Table table;
  table.name = "hulls";
  table.title = "Hulls";
  table.columns = {{"image", "", CellKind::kPicture, kInPage},
                   {"id", "Id", CellKind::kInteger},
                   {"name", "Name", CellKind::kText},
                   {"short_name", "Short name", CellKind::kText},
                   {"picture", "Picture", CellKind::kInteger}};
  for (const FigureColumn& figure : kFigureColumns)
    table.columns.push_back({figure.name, figure.title, CellKind::kInteger});
  // The element type is spelled out because a loop cannot deduce it from nested braces.
  for (const Column& column :
       std::initializer_list<Column>{{"weapons", "Weapons", CellKind::kText},
                                     {"mine_hit_percent", "Mine hit %", CellKind::kInteger},
                                     {"fuel_per_turn", "Fuel kt/turn", CellKind::kInteger},
                                     {"fuel_per_fight", "Fuel kt/fight", CellKind::kInteger},
                                     {"pbp_build", "PBP build", CellKind::kInteger},
                                     {"pbp_kill", "PBP kill", CellKind::kInteger},
                                     {"pbp_scrap", "PBP scrap", CellKind::kInteger},
                                     {"functions", "Functions", CellKind::kText},
                                     {"races", "Races", CellKind::kText, kInPage}})
    table.columns.push_back(column);
  // Two columns per player, the flag and then the slots; `playerCells` below is filled in the same
  // alternation.
  for (int p = 1; p <= kPlayerCount; ++p) {
    const std::string player = "player_" + PlayerText(p);
    table.columns.push_back({player + "_can_build", "Player " + PlayerText(p) + " can build",
                             CellKind::kBoolean, kInFiles});
    table.columns.push_back(
        {player + "_slots", "Player " + PlayerText(p) + " slots", CellKind::kText, kInFiles});
  }

  // A filter choice pairs a player's number with the short name, and the row tags below are made
  // with the same PlayerText, so that the two match as texts. playerNames is indexed by the
  // player's number itself, unlike trueHulls and the races of the details, which start at 0.
  table.filterTitle = "Race";
  for (int p = 1; p <= kPlayerCount; ++p)
    table.filterChoices.push_back({PlayerText(p), ships.playerNames[p].shortName});

  // Hulls are numbered from 1, so hullCount itself is the last one.
  for (int hull = 1; hull <= ships.hullCount; ++hull) {
    const HullSpec& h = ships.hullSpecs[hull];
    // Composed once per hull; the picture, the names, the figures and the build flags of the row
    // all come from it.
    const ShipDetails details = ComposeShipDetails(DescribeHull(hull));
    // The image cell is there even without pictures, since its column is. HullPicturePng is then
    // not called at all, so no picture resource is loaded.
    std::vector<Cell> row = {
        withPictures ? Cell::Picture(HullPicturePng(details.pictureResource)) : Cell::Empty(),
        Cell::Integer(hull), Cell::Text(details.name), Cell::Text(details.shortName),
        Cell::Integer(h.Field(kHullPictureNumber))};
    for (const FigureColumn& figure : kFigureColumns)
      row.push_back(Cell::Integer(figure.value(details)));
    AppendPanelFigures(details, row);
    // The loop over the players fills three things at once: the text for the page, the tags for
    // the filter and the cells for the files.
    std::string races;
    std::vector<std::string> tags;
    std::vector<Cell> playerCells;
    for (int p = 1; p <= kPlayerCount; ++p) {
      const std::vector<int> slots = SlotsOf(p, hull);
      // The flag is taken from the details and not worked out from the slots, so the two columns
      // of a player are independent of each other.
      playerCells.push_back(Cell::Boolean(details.races[p - 1].canBuild));
      playerCells.push_back(slots.empty() ? Cell::Empty() : Cell::Text(JoinedNumbers(slots)));
      // A player without the hull in a slot has both cells by now, but gets no tag and no line in
      // the races text.
      if (slots.empty()) continue;
      tags.push_back(PlayerText(p));
      if (!races.empty()) races += '\n';
      // One line per player, with the slots in brackets: a hull in slots 3 and 12 gives the
      // adjective followed by " (3 12)".
      races += ships.playerNames[p].adjective + " (" + JoinedNumbers(slots) + ")";
    }
    row.push_back(races.empty() ? Cell::Empty() : Cell::Text(races));
    // Kept apart until now because the races column stands before the players' columns, while its
    // text is complete only after the loop.
    row.insert(row.end(), playerCells.begin(), playerCells.end());
    table.rows.push_back(std::move(row));
    table.rowTags.push_back(std::move(tags));
  }
  return table;
}

// One row per player, with the truehull slots given twice: as one text that names the hulls, for
// the page, and as a column of hull numbers per slot, for the files.
Table RaceTable() {
  Table table;
  table.name = "races";
  table.title = "Races";
  table.columns = {{"player", "Player", CellKind::kInteger},
                   {"long_name", "Name", CellKind::kText},
                   {"short_name", "Short name", CellKind::kText},
                   {"adjective", "Adjective", CellKind::kText},
                   {"race", "Race", CellKind::kInteger}};
  // The page names the hulls of the slots; the files give their numbers.
  table.columns.push_back({"hulls", "Hulls", CellKind::kText, kInPage});
  for (int s = 1; s <= kTrueHullSlots; ++s)
    table.columns.push_back(
        {"slot_" + IntToString(s), "Slot " + IntToString(s), CellKind::kInteger, kInFiles});
  for (int p = 1; p <= kPlayerCount; ++p) {
    const PlayerNames& names = ships.playerNames[p];
    std::vector<Cell> row = {Cell::Integer(p), Cell::Text(names.longName),
                             Cell::Text(names.shortName), Cell::Text(names.adjective),
                             Cell::Integer(ships.playerRaceMap[p])};
    std::string hulls;
    std::vector<Cell> slots;
    // One pass fills both forms. A slot of 0 holds no hull: it gives an empty cell, which keeps
    // the later slots under their columns, and is left out of the text.
    for (int s = 1; s <= kTrueHullSlots; ++s) {
      const int hull = ships.trueHulls[p - 1][s - 1];
      slots.push_back(hull == 0 ? Cell::Empty() : Cell::Integer(hull));
      if (hull == 0) continue;
      if (!hulls.empty()) hulls += ", ";
      // The slot number comes before the name, so that gaps stay visible. A number that is no
      // valid hull is not looked up in hullSpecs but written out: slot 5 with an invalid number
      // 900 gives "5: hull 900".
      hulls += IntToString(s) + ": " +
               (IsValidHull(hull) ? ships.hullSpecs[hull].Name() : "hull " + IntToString(hull));
    }
    row.push_back(hulls.empty() ? Cell::Empty() : Cell::Text(hulls));
    row.insert(row.end(), slots.begin(), slots.end());
    table.rows.push_back(std::move(row));
  }
  return table;
}

// The options of a PHost configuration that the figures follow (the mine hit, the
// fuel burn, the priority points, the experience levels of the functions, the
// truehull rows); empty without a PHost configuration.
// Each by its name (the column's) and as a configuration file spells it (the page's).
struct FigureOption {
  // Serves twice, as the column's name and as the key given to OptionValue, so it cannot be
  // changed for the looks of the export alone; `spelled` is only a title.
  const char* name;
  const char* spelled;
};
constexpr FigureOption kFigureOptions[] = {
    {"minehitdamagefor100kt", "MineHitDamageFor100KT"},
    {"fuelusageperturnfor100kt", "FuelUsagePerTurnFor100KT"},
    {"fuelusageperfightfor100kt", "FuelUsagePerFightFor100KT"},
    {"pbpcostper100kt", "PBPCostPer100KT"},
    {"pbpminimumcost", "PBPMinimumCost"},
    {"palaggressorpointsper10kt", "PALAggressorPointsPer10KT"},
    {"palaggressorkillpointsper10kt", "PALAggressorKillPointsPer10KT"},
    {"palcombataggressor", "PALCombatAggressor"},
    {"palrecyclingper10kt", "PALRecyclingPer10KT"},
    {"numexperiencelevels", "NumExperienceLevels"},
    {"maptruehullbyplayerrace", "MapTruehullByPlayerRace"},
};

// A host type other than the two named ones gives "plain".
const char* HostTypeName() {
  switch (ships.hostType) {
    case kHostSRace:
      return "SRace";
    case kHostPHost:
      return "PHost";
    default:
      return "plain";
  }
}

// Makes a table of one record. The columns and the cells of its row grow side by side: six columns
// first, with five cells and then the build queue's, and after them a column and a cell for each
// figure option.
Table HostTable(const std::string& program) {
  Table table;
  table.name = "host";
  table.title = "Host settings";
  // Makes WriteJson write row 0 as a bare object, so exactly one row is pushed below.
  table.single = true;
  table.columns = {{"program", "Program", CellKind::kText},
                   {"host_type", "Host", CellKind::kText},
                   {"phost_configuration", "PHost configuration", CellKind::kBoolean},
                   {"shows_fuel_burn", "Fuel burn shown", CellKind::kBoolean},
                   {"shows_priority_points", "Priority points shown", CellKind::kBoolean},
                   {"buildqueue", "BuildQueue", CellKind::kText}};
  table.rows.push_back(
      {Cell::Text(program), Cell::Text(HostTypeName()), Cell::Boolean(PHostConfigPresent()),
       Cell::Boolean(HasFuelUsagePerTurnOrFight()), Cell::Boolean(UsesPbpBuildQueue())});
  // Asked for whether or not there is a PHost configuration, unlike the figure options below;
  // without a value the cell is empty.
  const auto queue = OptionText("buildqueue");
  table.rows.back().push_back(queue ? Cell::Text(*queue) : Cell::Empty());
  for (const FigureOption& option : kFigureOptions) {
    table.columns.push_back({option.name, option.spelled, CellKind::kInteger});
    // Without a PHost configuration OptionValue is not asked and each option's cell stays empty.
    // The columns are added all the same, so the table has the same layout for every host.
    const auto value = PHostConfigPresent() ? OptionValue(option.name) : std::nullopt;
    table.rows.back().push_back(value ? Cell::Integer(*value) : Cell::Empty());
  }
  return table;
}

}  // namespace

// The order of the pushes is the order of the tables in the document, and so of the members that
// WriteJson writes. The two format texts and the version go into the JSON as they are set here.
Document ComposeShipListDocument(const std::string& program, bool withPictures) {
  Document document;
  document.title = "Ship list";
  document.format = "hullcat-ship-list";
  document.formatVersion = 1;
  document.tables.push_back(HullTable(withPictures));
  document.tables.push_back(RaceTable());
  document.tables.push_back(FunctionTable());
  document.tables.push_back(EngineTable());
  document.tables.push_back(BeamTable());
  document.tables.push_back(TorpedoTable());
  document.tables.push_back(HostTable(program));
  return document;
}

}  // namespace hullcat::exporting
