#include "config/config_state.h"

#include "config/config_dialogs.h"
#include "config/explicit_options.h"
#include "config/host_stores.h"

namespace hullcat {

void ResetConfigState() {
  ReleasePHostStores();
  ResetHostTable();
  explicitOptions = 0;
  ResetConfigDialogs();
}

}  // namespace hullcat
