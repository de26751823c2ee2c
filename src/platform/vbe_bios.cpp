/*
 * Programs one DAC entry through the video adapter and always reports success.
 */
#include "platform/vbe_bios.h"

#include "platform/video_adapter.h"

namespace hullcat::platform {

bool VbeSetPaletteEntry(uint8_t index, uint8_t red, uint8_t green, uint8_t blue) {
  SetDac(index, {red, green, blue});
  return true;
}

}  // namespace hullcat::platform
