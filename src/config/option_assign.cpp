/*
 * Takes one normalised configuration line, finds its option and writes the value into the bytes of
 * the right store. AssignOption has FindOption match the name, cuts out the value, checks it and
 * the store, and only then lets Store write by kind and sets the explicit bit in `config`. Store
 * and its helpers do not test store pointers or slots themselves, so they rely on AssignOption
 * having done so. A refused line therefore changes neither stores nor bits.
 */
#include "config/option_assign.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "config/config_line.h"
#include "config/config_state.h"
#include "config/explicit_options.h"
#include "config/find_option.h"
#include "config/host_stores.h"
#include "config/option_table.h"
#include "util/bytes.h"
#include "util/strings.h"

namespace hullcat {

namespace {

constexpr char kHexMark = '$';
constexpr size_t kWordSize = 2;
constexpr size_t kCostRecordBytes = kCostComponents * kWordSize;

// Keeps the low 16 bits without a range check: 70000 is stored as 4464 and 40000 reads back as
// -25536.
int16_t LowWord(int32_t value) {
  return static_cast<int16_t>(static_cast<uint32_t>(value));
}

bool IsPHostKind(uint8_t kind) {
  return kind >= kOptionBuildQueue && kind <= kLastPHostKind;
}
bool IsCombatKind(uint8_t kind) {
  return kind >= kOptionCombatYesNo && kind <= kLastCombatKind;
}

// Whether the value of this kind at this slot lies inside its store.
bool FitsStore(uint8_t kind, uint16_t slot) {
  // The sum is made in size_t, so a slot near 65535 cannot wrap round to a small end. A host array
  // at slot 318 ends at 340 and just fits; at 320 it does not.
  size_t end = static_cast<size_t>(slot) + OptionValueSize(kind);
  if (kind < kOptionBuildQueue) return end <= kHostTableSize;
  if (kind == kOptionBuildQueue || kind == kOptionGameName || kind == kOptionLevelNames) {
    return true;
  }
  if (IsPHostKind(kind)) return end <= kPHostConfigSize;
  // The limit is one record, not the whole store, since the slot is relative to each player's
  // record.
  if (IsCombatKind(kind)) return end <= kCombatRecordSize;
  return true;
}

void StoreText(size_t offset, size_t maxLength, std::string_view text) {
  // Cutting the text first keeps its size within both the length byte and the field; "PBP" in the
  // build queue becomes 3, P, B, P, 0, 0.
  text = text.substr(0, maxLength);
  uint8_t* field = config.phostConfig + offset;
  std::memset(field, 0, maxLength + 1);
  field[0] = static_cast<uint8_t>(text.size());
  std::memcpy(field + 1, text.data(), text.size());
}

void StoreArray(uint8_t* at, const ConfigNumbers& numbers) {
  for (int p = 0; p < kConfigPlayers; ++p)
    WriteI16(at + kWordSize * p, LowWord(numbers[p]));
}

void StoreCostList(uint8_t* at, const CostList& list) {
  for (int p = 0; p < kConfigPlayers; ++p) {
    for (int c = 0; c < kCostComponents; ++c) {
      WriteU16(at + kCostRecordBytes * p + kWordSize * c, list[p][c]);
    }
  }
}

void Store(uint8_t kind, uint16_t slot, const std::string& value, const ConfigNumbers& numbers) {
  switch (kind) {
    case kOptionHostYesNo:
    case kOptionHostInteger:
      WriteI16(config.hostTable.data() + slot, LowWord(numbers[0]));
      break;
    case kOptionHostInteger32:
      WriteI32(config.hostTable.data() + slot, numbers[0]);
      break;
    case kOptionHostArray:
      StoreArray(config.hostTable.data() + slot, numbers);
      break;
    case kOptionBuildQueue:
      StoreText(kBuildQueueOffset, kBuildQueueLength, value);
      break;
    case kOptionGameName:
      StoreText(kGameNameOffset, kGameNameLength, value);
      break;
    case kOptionLevelNames:
      StoreText(kLevelNamesOffset, kLevelNamesLength, value);
      break;
    case kOptionPHostYesNo:
    case kOptionPHostInteger:
      WriteI16(config.phostConfig + slot, LowWord(numbers[0]));
      break;
    case kOptionPHostInteger32:
      WriteI32(config.phostConfig + slot, numbers[0]);
      break;
    case kOptionPHostArray:
      StoreArray(config.phostConfig + slot, numbers);
      break;
    case kOptionCostList:
      StoreCostList(config.phostConfig + slot, ParseCostList(value));
      break;
    case kOptionCombatYesNo:
    case kOptionCombatInteger:
      for (int p = 0; p < kConfigPlayers; ++p) {
        WriteI16(config.combatConfig + kCombatRecordSize * p + slot, LowWord(numbers[p]));
      }
      break;
    case kOptionCombatInteger32:
      for (int p = 0; p < kConfigPlayers; ++p) {
        WriteI32(config.combatConfig + kCombatRecordSize * p + slot, numbers[p]);
      }
      break;
    default:
      // Recognised options whose values are not kept.
      break;
  }
}

}  // namespace

OptionAssignment AssignOption(std::string_view line) {
  auto match = FindOption(line);
  if (!match) return {kAssignNotOption, 0};
  OptionAssignment assignment{kAssignStored, match->kind};
  // equalsPosition counts from 1, so used as an index from 0 it points just past the '=': for
  // "buildqueue=pbp" it is 11, the index of the first "p" of the value. The min keeps substr from
  // throwing should the position lie past the end.
  std::string value = Trimmed(line.substr(std::min(match->equalsPosition, line.size())));
  if (!value.empty() && value[0] == kHexMark && match->kind != kOptionCostList) {
    assignment.result = kAssignRejected;
    return assignment;
  }
  ConfigNumbers numbers = SplitConfigValue(value);
  // A slot that would run past its store is reported the same way as an absent store.
  if ((IsPHostKind(match->kind) && config.phostConfig == nullptr) ||
      (IsCombatKind(match->kind) && config.combatConfig == nullptr) ||
      !FitsStore(match->kind, match->slot)) {
    assignment.result = kAssignNoStore;
    return assignment;
  }
  Store(match->kind, match->slot, value, numbers);
  config.explicitOptions |= ExplicitOptionBit(match->kind, match->slot);
  return assignment;
}

}  // namespace hullcat
