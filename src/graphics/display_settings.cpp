#include "graphics/display_settings.h"

namespace hullcat {

bool blackWhiteSetting = kDefaultBlackWhite;
bool limitVideoRows = kDefaultLimitVideoRows;
uint8_t glyphMode = kDefaultGlyphMode;
bool extendedUi = kDefaultExtendedUi;
CrtcTimings videoModeline;

void ResetDisplaySettings() {
  blackWhiteSetting = kDefaultBlackWhite;
  limitVideoRows = kDefaultLimitVideoRows;
  glyphMode = kDefaultGlyphMode;
  extendedUi = kDefaultExtendedUi;
  videoModeline = CrtcTimings{};
}

}  // namespace hullcat
