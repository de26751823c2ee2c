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
  return CutString(text, kMaxStringLength);
}

FunctionSummary ComposeFunctionSummary(const ShipDescription& ship, int topY) {
  FunctionSummary summary{{}, topY};
  const int count = CollectShipFunctions(ship, nullptr, 0, 0, kCollectWithoutUniversal);
  if (count <= 0) return summary;
  const uint32_t bytes = static_cast<uint32_t>(count) * sizeof(FunctionEntry);
  auto* entries = static_cast<FunctionEntry*>(AllocZeroed(bytes));
  if (entries == nullptr) return summary;
  CollectShipFunctions(ship, entries, count, 0, kCollectWithoutUniversal);
  SortFunctionList(entries, count, CompareFunctionEntries,
                   static_cast<uint16_t>(ship.sortPlayerMask));

  const int maxLines = (kFunctionAreaBottom - topY) / kFunctionLineHeight;
  const int shown = count <= maxLines ? count : maxLines - 1;
  int y = topY;
  for (int i = 1; i <= shown; ++i) {
    const FunctionEntry& entry = entries[i - 1];
    const int width = i >= maxLines - 2 ? kFunctionNarrowLineWidth : kFunctionLineWidth;
    const uint8_t color =
        IsDamaged(entry, ship.damage) ? kDamagedFunctionColor : kFunctionLineColor;
    summary.lines.push_back({y, width, color, FunctionLineText(entry, ship.damage)});
    y += kFunctionLineHeight;
  }
  if (count > maxLines) {
    summary.lines.push_back({y, kFunctionNarrowLineWidth, kFunctionLineColor,
                             "... (+" + IntToString(count - maxLines + 1) + " more)"});
    y += kFunctionLineHeight;
  }
  FreeBlock(entries);
  summary.nextY = y;
  return summary;
}

}  // namespace hullcat
