/*
 * Resets by assigning a default-made object, so every settings member returns.
 */
#include "util/util_state.h"

#include "util/program_settings.h"

namespace hullcat {

void ResetUtilState() {
  settings = {};
}

}  // namespace hullcat
