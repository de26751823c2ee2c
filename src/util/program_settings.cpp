#include "util/program_settings.h"

namespace hullcat {

std::string programDirectory;
std::string gameDirectory;
bool optWindows = false;
bool optForce256 = false;
bool optVga16 = false;
bool optMono = false;
bool optNoExtraResources = false;
bool optNoTitle = false;

}  // namespace hullcat
