#include "graphics/display_settings.h"

namespace hullcat {

bool blackWhiteSetting = false;
bool limitVideoRows = false;
uint8_t glyphMode = 2;
bool extendedUi = true;
CrtcTimings videoModeline;

}  // namespace hullcat
