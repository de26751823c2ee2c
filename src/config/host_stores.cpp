/*
 * Keeps the host, PHost and combat option values as raw bytes and turns an option name into a
 * place or a value in them. Lookup finds the table entry, whose kind picks the store and the width
 * and whose slot is the byte offset. The stores hang off the shared `config`; a null phostConfig
 * or combatConfig means an absent store, so readers test the pointer first. AllocatePHostStores
 * has to run before PHost or combat values can be read.
 */
#include "config/host_stores.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "config/config_state.h"
#include "config/option_table.h"
#include "io/memory.h"
#include "util/bytes.h"
#include "util/strings.h"

namespace hullcat {

namespace {

struct HostDefault {
  uint16_t offset;
  int16_t value;
};

// One per-player array default: values[0] belongs to player 1 and lands at offset, values[10] to
// player 11 at offset + 20.
struct HostArrayDefault {
  uint16_t offset;
  int16_t values[11];
};

// Default values of the host table (players 1 to 11 for the arrays).
constexpr HostDefault kHostDefaults[] = {
    {0, 75},    {2, 2},   {4, 1},     {6, 1},     {8, 0},     {10, 0},    {132, 1}, {134, 1},
    {136, 1},   {138, 0}, {140, 0},   {142, 300}, {144, 200}, {146, 1},   {148, 1}, {150, 1},
    {152, 1},   {154, 5}, {156, 200}, {158, 1},   {160, 1},   {162, 100}, {164, 5}, {166, 5},
    {168, 150}, {170, 5}, {172, 1},   {174, 0},   {176, 1},   {178, 1},   {180, 5}, {182, 200},
    {184, 1},   {186, 0}, {188, 50},  {190, 20},  {192, 0},   {194, 4},   {196, 3}, {198, 5},
    {200, 1},   {202, 0}, {204, 0},   {206, 5},   {208, 0},   {210, 1},   {212, 5}, {214, 1},
    {216, 1},   {286, 1}, {288, 0},   {290, 1},   {292, 10},  {294, 1},   {296, 1}, {298, 0},
    {300, 1},   {306, 5}, {308, 1},   {310, 1},   {312, 1},   {314, 1},   {316, 1}, {318, 1},
    {320, 1},   {322, 1}, {324, 1},   {326, 1},   {328, 2},   {330, 1},   {332, 1}, {334, 7},
    {336, 0},   {338, 0},
};

constexpr HostArrayDefault kHostArrayDefaults[] = {
    {14, {1, 30, 1, 15, 1, 1, 1, 1, 1, 1, 1}},
    {38, {1, 10, 1, 5, 1, 1, 1, 1, 1, 1, 1}},
    {62, {0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0}},
    {86, {70, 200, 100, 100, 100, 100, 100, 100, 100, 100, 100}},
    {110, {200, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},
};

// A 32-bit value at bytes 302 to 305, the gap that the word entries leave between 300 and 306, so
// it is written apart from them with WriteI32.
constexpr uint16_t kMaxPlanetaryIncomeOffset = 302;
constexpr int32_t kMaxPlanetaryIncomeDefault = 5000;
constexpr size_t kFuelPerTurnOffset = 1090;
constexpr size_t kFuelPerFightOffset = 1092;
constexpr size_t kCostRecordSize = 10;

// A linear search with an exact, case-sensitive comparison: the table names are lower case, so a
// name in capitals finds nothing. A null result means unknown.
const OptionTableEntry* Lookup(std::string_view name) {
  for (size_t i = 0; i < kOptionCount; ++i) {
    if (name == kOptionTable[i].name) return &kOptionTable[i];
  }
  return nullptr;
}

bool ValidPlayer(int player) {
  return player >= 1 && player <= 11;
}

}  // namespace

HostTable DefaultHostTable() {
  // Starting from zeros matters: bytes that no default covers, such as 218 to 285, must read as 0.
  HostTable table{};
  for (const HostDefault& d : kHostDefaults)
    WriteI16(table.data() + d.offset, d.value);
  for (const HostArrayDefault& d : kHostArrayDefaults) {
    for (int p = 0; p < 11; ++p)
      WriteI16(table.data() + d.offset + 2 * p, d.values[p]);
  }
  WriteI32(table.data() + kMaxPlanetaryIncomeOffset, kMaxPlanetaryIncomeDefault);
  return table;
}

void ResetHostTable() {
  config.hostTable = DefaultHostTable();
}

bool PHostConfigPresent() {
  return config.phostConfig != nullptr;
}

void AllocatePHostStores() {
  if (config.phostConfig == nullptr)
    config.phostConfig = static_cast<uint8_t*>(HeapAlloc(kPHostConfigSize));
  if (config.combatConfig == nullptr)
    config.combatConfig = static_cast<uint8_t*>(HeapAlloc(kCombatConfigSize));
  // Blocks that already exist are kept and cleared, so a second call wipes the values read before
  // but leaves the addresses as they were.
  std::memset(config.phostConfig, 0, kPHostConfigSize);
  std::memset(config.combatConfig, 0, kCombatConfigSize);
}

void ReleasePHostStores() {
  FreeBlock(config.phostConfig);
  FreeBlock(config.combatConfig);
  // Null is what marks a store as absent, so the pointers are cleared once the blocks are freed;
  // addresses taken earlier from OptionStorage are no longer valid.
  config.phostConfig = nullptr;
  config.combatConfig = nullptr;
}

size_t OptionValueSize(uint8_t kind) {
  constexpr size_t kWord = 2;
  constexpr size_t kLong = 4;
  constexpr size_t kPlayers = 11;
  switch (kind) {
    case kOptionHostYesNo:
    case kOptionHostInteger:
    case kOptionPHostYesNo:
    case kOptionPHostInteger:
    // A combat option counts as one player's value, not all eleven, since its copies lie 72 bytes
    // apart rather than side by side.
    case kOptionCombatYesNo:
    case kOptionCombatInteger:
      return kWord;
    case kOptionHostInteger32:
    case kOptionPHostInteger32:
    case kOptionCombatInteger32:
      return kLong;
    case kOptionHostArray:
    case kOptionPHostArray:
      return kPlayers * kWord;
    case kOptionCostList:
      return kPlayers * kCostRecordSize;
    default:
      return 0;
  }
}

std::optional<OptionBytes> OptionStorage(std::string_view name) {
  const OptionTableEntry* e = Lookup(name);
  if (e == nullptr) return std::nullopt;
  size_t size = OptionValueSize(e->kind);
  // Size 0 drops the text and ignored kinds here, so the last branch below, which takes everything
  // above 31, is reached by combat kinds only.
  if (size == 0) return std::nullopt;
  uint8_t* store = nullptr;
  if (e->kind <= kOptionHostArray) {
    store = config.hostTable.data();
  } else if (e->kind <= kLastPHostKind) {
    store = config.phostConfig;
  } else {
    store = config.combatConfig;
  }
  if (store == nullptr) return std::nullopt;
  return OptionBytes{store + e->slot, size};
}

std::optional<int32_t> OptionValue(std::string_view name, int player) {
  const OptionTableEntry* e = Lookup(name);
  if (e == nullptr || !ValidPlayer(player)) return std::nullopt;
  const size_t p = static_cast<size_t>(player - 1);
  switch (e->kind) {
    case kOptionHostYesNo:
    case kOptionHostInteger:
      return ReadI16(config.hostTable.data() + e->slot);
    case kOptionHostInteger32:
      return ReadI32(config.hostTable.data() + e->slot);
    case kOptionHostArray:
      return ReadI16(config.hostTable.data() + e->slot + 2 * p);
    case kOptionPHostYesNo:
    case kOptionPHostInteger:
      if (config.phostConfig == nullptr) return std::nullopt;
      return ReadI16(config.phostConfig + e->slot);
    case kOptionPHostInteger32:
      if (config.phostConfig == nullptr) return std::nullopt;
      return ReadI32(config.phostConfig + e->slot);
    case kOptionPHostArray:
      if (config.phostConfig == nullptr) return std::nullopt;
      return ReadI16(config.phostConfig + e->slot + 2 * p);
    case kOptionCostList:
      if (config.phostConfig == nullptr) return std::nullopt;
      // Player 3's record starts 20 bytes after the slot; only its first word, the money, is read.
      return ReadI16(config.phostConfig + e->slot + kCostRecordSize * p);
    case kOptionCombatYesNo:
    case kOptionCombatInteger:
      if (config.combatConfig == nullptr) return std::nullopt;
      // In the combat store the slot counts from the start of a player's record: slot 10 for
      // player 3 is byte 72 * 2 + 10 = 154.
      return ReadI16(config.combatConfig + kCombatRecordSize * p + e->slot);
    case kOptionCombatInteger32:
      if (config.combatConfig == nullptr) return std::nullopt;
      return ReadI32(config.combatConfig + kCombatRecordSize * p + e->slot);
    default:
      return std::nullopt;
  }
}

std::optional<std::string> OptionText(std::string_view name) {
  const OptionTableEntry* e = Lookup(name);
  if (e == nullptr || config.phostConfig == nullptr) return std::nullopt;
  size_t offset = 0, maxLength = 0;
  switch (e->kind) {
    case kOptionBuildQueue:
      offset = kBuildQueueOffset;
      maxLength = kBuildQueueLength;
      break;
    case kOptionGameName:
      offset = kGameNameOffset;
      maxLength = kGameNameLength;
      break;
    case kOptionLevelNames:
      offset = kLevelNamesOffset;
      maxLength = kLevelNamesLength;
      break;
    default:
      return std::nullopt;
  }
  // The length byte is capped at the field's size, so a stored 9 in the 5-character build queue
  // yields 5 characters and does not run into the game name at 230.
  size_t length = std::min<size_t>(config.phostConfig[offset], maxLength);
  return std::string(reinterpret_cast<const char*>(config.phostConfig + offset + 1), length);
}

bool UsesPbpBuildQueue() {
  if (config.phostConfig == nullptr) return true;
  // Only the first three characters count and case is ignored, so "pbpx" passes, while an empty
  // text does not.
  return UpperCaseText(OptionText("buildqueue").value_or("").substr(0, 3)) == "PBP";
}

bool HasFuelUsagePerTurnOrFight() {
  if (config.phostConfig == nullptr) return false;
  return ReadI16(config.phostConfig + kFuelPerTurnOffset) != 0 ||
         ReadI16(config.phostConfig + kFuelPerFightOffset) != 0;
}

}  // namespace hullcat
