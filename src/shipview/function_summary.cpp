/*
 * Turns a ship's functions into display lines: they are counted, collected into a temporary block,
 * sorted with the ship's player mask and then written out one by one. A line is the basic
 * function's description with its notes in brackets, and the same damage test sets both the note
 * and the line's flag.
 */
#include "shipview/function_summary.h"

#include "hullfunc/assignment_store.h"
#include "hullfunc/basic_functions.h"
#include "hullfunc/function_texts.h"
#include "io/memory.h"
#include "util/strings.h"

namespace hullcat {

namespace {

void AppendNote(std::string& note, const std::string& part) {
  if (part.empty()) return;
  if (!note.empty()) note += "; ";
  note += part;
}

// A negative fail damage means that no damage disables the function. The limit itself counts: with
// 30, damage 29 leaves it working and 30 does not.
bool IsDamaged(const FunctionEntry& entry, int damage) {
  const int failDamage = FunctionFailDamage(entry.function);
  return failDamage >= 0 && damage >= failDamage;
}

}  // namespace

std::string FunctionLineText(const FunctionEntry& entry, int damage) {
  std::string note;
  if (IsDamaged(entry, damage)) note = "damaged";
  AppendNote(note, LevelsText(entry.levels));
  AppendNote(note, PlayersText(entry.players));
  if (entry.kind == kAssignedToShip) AppendNote(note, "ship");
  std::string text = BasicFunctionDescription(entry.function);
  if (!note.empty()) text += " (" + note + ")";
  // The cut comes last, so an overlong line loses the end of its notes before its description.
  return CutString(text, kMaxStringLength);
}

FunctionSummary ComposeFunctionSummary(const ShipDescription& ship) {
  FunctionSummary summary;
  // Called without a buffer just for the count that sizes the block; the second call must use the
  // same ship and filter for its entries to fit.
  const int count = CollectShipFunctions(ship, nullptr, 0, 0, kCollectWithoutUniversal);
  if (count <= 0) return summary;
  // The list is taken from the program's heap, as every list of functions is, so
  // that a full heap leaves the lines out instead of ending the program.
  const uint32_t bytes = static_cast<uint32_t>(count) * sizeof(FunctionEntry);
  auto* entries = static_cast<FunctionEntry*>(AllocZeroed(bytes));
  if (entries == nullptr) {
    // Tells a failed allocation from a ship without functions, which also gives no lines.
    summary.leftOut = true;
    return summary;
  }
  CollectShipFunctions(ship, entries, count, 0, kCollectWithoutUniversal);
  SortFunctionList(entries, count, CompareFunctionEntries,
                   static_cast<uint16_t>(ship.sortPlayerMask));
  for (int i = 0; i < count; ++i) {
    summary.lines.push_back(
        {FunctionLineText(entries[i], ship.damage), IsDamaged(entries[i], ship.damage)});
  }
  // Freed only after the loop, which still reads the entries.
  FreeBlock(entries);
  return summary;
}

std::string MoreFunctionsText(int notShown) {
  return "... (+" + IntToString(notShown) + " more)";
}

}  // namespace hullcat
