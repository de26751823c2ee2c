#include "shell/browse_state.h"

#include "shell/ship_list_window.h"

namespace hullcat {

ShellState shell;

void ResetBrowseState() {
  ForgetShipListWindow();
  shell = {};
}

}  // namespace hullcat
