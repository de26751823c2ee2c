#include "util/util_state.h"

#include "util/builtin_settings.h"
#include "util/program_settings.h"

namespace hullcat {

void ResetUtilState() {
  programDirectory.clear();
  gameDirectory.clear();
  optWindows = optForce256 = optVga16 = optMono = optNoExtraResources = optNoTitle = false;
  optionBits = kDefaultOptionBits;
}

}  // namespace hullcat
