/*
 * Defines the shell's one state object and returns it to defaults.
 */
#include "shell/browse_state.h"

namespace hullcat {

ShellState shell;

void ResetBrowseState() {
  shell = {};
}

}  // namespace hullcat
