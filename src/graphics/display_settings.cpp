/*
 * Defines the one shared settings object, started from its member defaults.
 */
#include "graphics/display_settings.h"

namespace hullcat {

DisplaySettings displaySettings;

}  // namespace hullcat
