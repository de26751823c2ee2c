/*
 * Switches the BIOS mode over an engine's life: Init records the mode it finds and sets its own,
 * SetMode sets that again and the destructor restores the recorded one. Init must therefore come
 * first.
 */
#include "graphics/adapter_driver.h"

#include "graphics/bios_mode_table.h"
#include "platform/video/video_adapter.h"

namespace hullcat {

AdapterDriver::~AdapterDriver() {
  platform::BiosSetMode(previousMode);
}

void AdapterDriver::Init(uint8_t mode) {
  // Must be read before the mode is set, or the engine's own mode would be restored.
  previousMode = platform::BiosGetMode();
  ownMode = mode;
  platform::BiosSetMode(mode);
  const BiosModeSize size = BiosModeDimensions(mode);
  width = size.width;
  height = size.height;
}

void AdapterDriver::SetMode() {
  platform::BiosSetMode(ownMode);
}

uint8_t AdapterDriver::GetPixel(int x, int y) {
  return platform::BiosReadPixel(x, y);
}

void AdapterDriver::FillRectByPixels(int x1, int y1, int x2, int y2, const uint8_t pattern[8],
                                     uint8_t color, uint8_t mode) {
  for (int y = y1; y <= y2; ++y) {
    const uint8_t rowPattern = pattern[y & 7];
    for (int x = x1; x <= x2; ++x) {
      // The pattern is anchored to the surface, not to the rectangle, so adjoining fills line up.
      // Bit 7 is the leftmost pixel: x = 10 tests bit 5.
      if ((rowPattern >> (7 - (x & 7))) & 1) PutPixel(x, y, color, mode);
    }
  }
}

}  // namespace hullcat
