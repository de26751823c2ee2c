// The emulated VESA BIOS Extension of the video adapter.
#pragma once

#include <cstdint>

namespace hullcat::platform {

// VBE function 09h, subfunction 0, one entry: the DAC entry `index` from (red,
// green, blue) 6-bit values. True when the call succeeded (AH = 0).
bool VbeSetPaletteEntry(uint8_t index, uint8_t red, uint8_t green, uint8_t blue);

}  // namespace hullcat::platform
