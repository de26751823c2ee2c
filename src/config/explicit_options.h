// Which of the options that others are filled in from were given in the files read.
// One bit per option (either name of an alias pair sets the same bit); the reader
// clears the word before each reading.
#pragma once

#include <cstddef>
#include <cstdint>

#include "config/config_state.h"

namespace hullcat {

enum ExplicitOption : uint16_t {
  kSetDarkSenseRange = 0x0001,
  kSetSensorRange = 0x0002,
  kSetAllowWebMines = 0x0004,
  kSetAllowMinefields = 0x0008,
  kSetWebMineDecayRate = 0x0010,
  kSetMineDecayRate = 0x0020,
  kSetMaximumWebMinefieldRadius = 0x0040,
  kSetMaximumMinefieldRadius = 0x0080,
  kSetMineScanRange = 0x0100,
  kSetAllowAnonymousMessages = 0x0200,
  kSetAllowPlayerMessages = 0x0400,
  kSetNativeTaxRate = 0x0800,
  kSetColonistTaxRate = 0x1000,
  kSetPlayerSpecialMission = 0x2000,
  kSetPlayerRace = 0x4000,
};

// The bits of the options given so far are config.explicitOptions (config_state.h).

struct ExplicitOptionEntry {
  const char* name;  // one name of the option (the table's kind and slot decide)
  uint8_t kind;
  uint16_t slot;
  uint16_t bit;
};

extern const ExplicitOptionEntry kExplicitOptionTable[];
extern const size_t kExplicitOptionCount;

// The bit of the option with this kind and slot, or 0 when it has none.
uint16_t ExplicitOptionBit(uint8_t kind, uint16_t slot);

inline bool OptionGiven(uint16_t bit) {
  return (config.explicitOptions & bit) != 0;
}

}  // namespace hullcat
