#include "util/program_settings.h"

namespace hullcat {

ProgramSettings settings;

}  // namespace hullcat
