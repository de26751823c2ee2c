// The built-in display settings. They are fixed values inside the program; no file
// or option changes them. They are variables only so that tests can reach the paths
// the other values take.
#pragma once

#include <cstdint>

namespace hullcat {

constexpr bool kDefaultBlackWhite = false;
constexpr bool kDefaultLimitVideoRows = false;
constexpr uint8_t kDefaultGlyphMode = 2;
constexpr bool kDefaultExtendedUi = true;

// The refresh-rate record of the VESA mode set (the "Video.Modeline" setting).
struct CrtcTimings {
  uint8_t enabled = 0;
  uint16_t horizontalTotal = 832;
  uint16_t horizontalSyncStart = 696;
  uint16_t horizontalSyncEnd = 752;
  uint16_t verticalTotal = 509;
  uint16_t verticalSyncStart = 481;
  uint16_t verticalSyncEnd = 484;
  uint16_t syncPolarity = 3;  // bit 0 negative horizontal sync, bit 1 negative vertical
  uint16_t refreshHz = 69;
};

// `displaySettings = {}` gives the built-in values.
struct DisplaySettings {
  // When on, the graphics start turns on the black-and-white palette.
  bool blackWhiteSetting = kDefaultBlackWhite;
  // When on, the VESA engine keeps 820 rows even with a large video memory.
  bool limitVideoRows = kDefaultLimitVideoRows;
  // Special-sign strings: 0 plain ASCII, 1 special glyphs, 2 automatic.
  uint8_t glyphMode = kDefaultGlyphMode;
  // Hint bubbles, the screen-refresh key and free mouse in message windows.
  bool extendedUi = kDefaultExtendedUi;
  CrtcTimings videoModeline;
};

extern DisplaySettings displaySettings;

}  // namespace hullcat
