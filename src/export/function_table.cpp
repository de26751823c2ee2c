/*
 * Lists the functions of every hull as rows of one table. For each hull, SortedFunctions collects
 * the entries into a temporary block, sorts them and returns them as a vector; FunctionTable then
 * turns each entry into cells, with the player and level masks spelled out as numbers. It reads
 * the loaded ship list through the global ships, so the list has to be in place before the call.
 */
#include "export/function_table.h"

#include "hullfunc/assignment_store.h"
#include "hullfunc/basic_functions.h"
#include "io/fatal_error.h"
#include "io/memory.h"
#include "shiplist/ship_list.h"
#include "shiplist/shiplist_state.h"
#include "shipview/ship_details.h"
#include "util/strings.h"

namespace hullcat::exporting {

namespace {

// The hull's functions for all players and levels, sorted for display.
std::vector<FunctionEntry> SortedFunctions(int hull, int flags) {
  const ShipDescription ship = DescribeHull(hull);
  // With a null buffer the call serves only to count the entries. The second call below must get
  // the same ship and flags, since the buffer is sized from this count.
  const int count = CollectShipFunctions(ship, nullptr, 0, 0, flags);
  std::vector<FunctionEntry> entries;
  // A hull without functions adds no rows, and no block is allocated for it.
  if (count <= 0) return entries;
  const uint32_t bytes = static_cast<uint32_t>(count) * sizeof(FunctionEntry);
  auto* buffer = static_cast<FunctionEntry*>(AllocZeroed(bytes));
  // Without room for the list the panel shows no lines; the export must not be
  // written without them.
  if (buffer == nullptr) FatalError("Out of memory");
  CollectShipFunctions(ship, buffer, count, 0, flags);
  SortFunctionList(buffer, count, CompareFunctionEntries,
                   static_cast<uint16_t>(ship.sortPlayerMask));
  // Copies the entries out before the block is freed; the vector owns its own copies.
  entries.assign(buffer, buffer + count);
  FreeBlock(buffer);
  return entries;
}

// "1 2 9": the numbers of the bits set in `mask` from `first` to `last`.
std::string BitNumbers(uint16_t mask, int first, int last) {
  // Mask 0x0206 with first 1 and last 9 gives "1 2 9". Bits outside the range are dropped, and a
  // mask with no bit in it gives an empty text.
  std::string text;
  for (int bit = first; bit <= last; ++bit) {
    if ((mask & (1u << bit)) == 0) continue;
    if (!text.empty()) text += ' ';
    text += IntToString(bit);
  }
  return text;
}

const char* KindName(uint8_t kind) {
  switch (kind) {
    case kAssignedToShip:
      return "ship";
    case kUniversal:
      return "universal";
    // Any kind other than the two above is reported as "hull".
    default:
      return "hull";
  }
}

}  // namespace

Table FunctionTable() {
  Table table;
  table.name = "functions";
  table.title = "Hull functions";
  table.columns = {{"hull", "Hull", CellKind::kInteger},
                   {"hull_name", "Hull name", CellKind::kText},
                   {"function", "Function", CellKind::kInteger},
                   {"name", "Name", CellKind::kText},
                   {"description", "Description", CellKind::kText},
                   {"players", "Players", CellKind::kText},
                   {"levels", "Levels", CellKind::kText},
                   {"kind", "Kind", CellKind::kText}};
  // Levels outside this mask are left out of the text: entry levels 0x0007 with a mask of 0x0005
  // give "0 2". Players are numbered from bit 1, levels from bit 0.
  const uint16_t levels = LevelMask();
  for (int hull = 1; hull <= ships.hullCount; ++hull) {
    for (const FunctionEntry& entry : SortedFunctions(hull, 0)) {
      table.rows.push_back(
          {Cell::Integer(hull), Cell::Text(ships.hullSpecs[hull].Name()),
           Cell::Integer(entry.function), Cell::Text(BasicFunctionName(entry.function)),
           Cell::Text(BasicFunctionDescription(entry.function)),
           Cell::Text(BitNumbers(entry.players, 1, kPlayerCount)),
           Cell::Text(BitNumbers(entry.levels & levels, 0, 10)), Cell::Text(KindName(entry.kind))});
    }
  }
  return table;
}

}  // namespace hullcat::exporting
