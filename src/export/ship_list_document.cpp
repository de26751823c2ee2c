#include "export/ship_list_document.h"

#include <string>
#include <vector>

#include "export/hull_picture_png.h"
#include "shiplist/ship_list.h"
#include "shiplist/shiplist_state.h"
#include "util/strings.h"

namespace hullcat::exporting {

namespace {

// The hull record's figures, in the order of the hull table.
struct HullFieldColumn {
  const char* name;
  const char* title;
  int offset;
};
constexpr HullFieldColumn kHullFieldColumns[] = {
    {"picture", "Picture", kHullPictureNumber},
    {"mass", "Mass", kHullMass},
    {"tech", "Tech", kHullTech},
    {"crew", "Crew", kHullCrew},
    {"cargo", "Cargo", kHullCargo},
    {"fuel", "Fuel", kHullFuel},
    {"engines", "Engines", kHullEngines},
    {"beams", "Beams", kHullBeams},
    {"launchers", "Torpedo launchers", kHullTorpedoLaunchers},
    {"bays", "Fighter bays", kHullFighterBays},
    {"money", "Money", kHullMoney},
    {"tritanium", "Tritanium", kHullTritanium},
    {"duranium", "Duranium", kHullDuranium},
    {"molybdenum", "Molybdenum", kHullMolybdenum},
};

std::string PlayerText(int player) {
  return IntToString(player);
}

// The slots of the player's truehull row that hold the hull.
std::vector<int> SlotsOf(int player, int hull) {
  std::vector<int> slots;
  for (int s = 1; s <= kTrueHullSlots; ++s)
    if (ships.trueHulls[player - 1][s - 1] == hull) slots.push_back(s);
  return slots;
}

std::string JoinedNumbers(const std::vector<int>& numbers) {
  std::string text;
  for (int n : numbers) {
    if (!text.empty()) text += ' ';
    text += IntToString(n);
  }
  return text;
}

Table HullTable(bool withPictures) {
  Table table;
  table.name = "hulls";
  table.title = "Hulls";
  table.columns = {{"image", "", CellKind::kPicture, kInPage},
                   {"id", "Id", CellKind::kInteger},
                   {"name", "Name", CellKind::kText},
                   {"short_name", "Short name", CellKind::kText}};
  for (const HullFieldColumn& field : kHullFieldColumns)
    table.columns.push_back({field.name, field.title, CellKind::kInteger});
  table.columns.push_back({"hull_class", "Class", CellKind::kInteger});
  table.columns.push_back({"races", "Races", CellKind::kText, kInPage});
  for (int p = 1; p <= kPlayerCount; ++p) {
    const std::string player = "player_" + PlayerText(p);
    table.columns.push_back({player + "_can_build", "Player " + PlayerText(p) + " can build",
                             CellKind::kBoolean, kInFiles});
    table.columns.push_back(
        {player + "_slots", "Player " + PlayerText(p) + " slots", CellKind::kText, kInFiles});
  }

  table.filterTitle = "Race";
  for (int p = 1; p <= kPlayerCount; ++p)
    table.filterChoices.push_back({PlayerText(p), ships.playerNames[p].shortName});

  for (int hull = 1; hull <= ships.hullCount; ++hull) {
    const HullSpec& h = ships.hullSpecs[hull];
    std::vector<Cell> row = {
        withPictures ? Cell::Picture(HullPicturePng(h.Field(kHullPictureResource))) : Cell::Empty(),
        Cell::Integer(hull), Cell::Text(h.Name()), Cell::Text(HullShortName(hull))};
    for (const HullFieldColumn& field : kHullFieldColumns)
      row.push_back(Cell::Integer(h.Field(field.offset)));
    row.push_back(Cell::Integer(ships.hullClass[hull]));
    std::string races;
    std::vector<std::string> tags;
    std::vector<Cell> playerCells;
    for (int p = 1; p <= kPlayerCount; ++p) {
      const std::vector<int> slots = SlotsOf(p, hull);
      playerCells.push_back(Cell::Boolean(!slots.empty()));
      playerCells.push_back(slots.empty() ? Cell::Empty() : Cell::Text(JoinedNumbers(slots)));
      if (slots.empty()) continue;
      tags.push_back(PlayerText(p));
      if (!races.empty()) races += '\n';
      races += ships.playerNames[p].adjective + " (" + JoinedNumbers(slots) + ")";
    }
    row.push_back(races.empty() ? Cell::Empty() : Cell::Text(races));
    row.insert(row.end(), playerCells.begin(), playerCells.end());
    table.rows.push_back(std::move(row));
    table.rowTags.push_back(std::move(tags));
  }
  return table;
}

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
    for (int s = 1; s <= kTrueHullSlots; ++s) {
      const int hull = ships.trueHulls[p - 1][s - 1];
      slots.push_back(hull == 0 ? Cell::Empty() : Cell::Integer(hull));
      if (hull == 0) continue;
      if (!hulls.empty()) hulls += ", ";
      hulls += IntToString(s) + ": " +
               (IsValidHull(hull) ? ships.hullSpecs[hull].Name() : "hull " + IntToString(hull));
    }
    row.push_back(hulls.empty() ? Cell::Empty() : Cell::Text(hulls));
    row.insert(row.end(), slots.begin(), slots.end());
    table.rows.push_back(std::move(row));
  }
  return table;
}

Table ComponentTable(const char* name, const char* title, int kind, int count) {
  Table table;
  table.name = name;
  table.title = title;
  table.columns = {{"id", "Id", CellKind::kInteger}, {"name", "Name", CellKind::kText}};
  for (int i = 1; i <= count; ++i)
    table.rows.push_back({Cell::Integer(i), Cell::Text(ComponentName(kind, i))});
  return table;
}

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

Table HostTable(const std::string& program) {
  Table table;
  table.name = "host";
  table.title = "Host settings";
  table.single = true;
  table.columns = {{"program", "Program", CellKind::kText}, {"host_type", "Host", CellKind::kText}};
  table.rows.push_back({Cell::Text(program), Cell::Text(HostTypeName())});
  return table;
}

}  // namespace

Document ComposeShipListDocument(const std::string& program, bool withPictures) {
  Document document;
  document.title = "Ship list";
  document.format = "hullcat-ship-list";
  document.formatVersion = 1;
  document.tables.push_back(HullTable(withPictures));
  document.tables.push_back(RaceTable());
  document.tables.push_back(ComponentTable("engines", "Engines", kComponentEngine, kEngineCount));
  document.tables.push_back(ComponentTable("beams", "Beam weapons", kComponentBeam, kBeamCount));
  document.tables.push_back(
      ComponentTable("torpedoes", "Torpedo systems", kComponentTorpedo, kTorpedoCount));
  document.tables.push_back(HostTable(program));
  return document;
}

}  // namespace hullcat::exporting
