// The host configuration's state, and its reset.
#pragma once

#include <cstdint>

#include "config/host_stores.h"

namespace hullcat {

// `config = {}` is the state at the start of the program (ResetConfigState gives
// the stores back first).
struct ConfigState {
  HostTable hostTable = DefaultHostTable();
  // The PHost and combat stores; nullptr while absent.
  uint8_t* phostConfig = nullptr;
  uint8_t* combatConfig = nullptr;
  // The ExplicitOption bits of the options a configuration gave (explicit_options.h).
  uint16_t explicitOptions = 0;
};

extern ConfigState config;

// The host configuration back to the start of the program: the host table's
// defaults, no PHost or combat store, no option given, no dialogs installed.
void ResetConfigState();

}  // namespace hullcat
