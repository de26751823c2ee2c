/*
 * Defines `config` and resets it, releasing the stores before their pointers are cleared.
 */
#include "config/config_state.h"

#include "config/config_dialogs.h"

namespace hullcat {

ConfigState config;

void ResetConfigState() {
  ReleasePHostStores();
  config = {};
  ResetConfigDialogs();
}

}  // namespace hullcat
