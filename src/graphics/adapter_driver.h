// The common ancestor of the engines that drive the video adapter: the BIOS mode
// found when the engine was made (set again when it is destroyed), its own mode and
// the mode's size from the BIOS table, pixels read through the BIOS, and the fill
// that goes pixel by pixel through PutPixel.
#pragma once

#include <cstdint>

#include "graphics/graphics_driver.h"

namespace hullcat {

class AdapterDriver : public GraphicsDriver {
 public:
  ~AdapterDriver() override;

  void SetMode() override;
  // The BIOS read-pixel service, page 0.
  uint8_t GetPixel(int x, int y) override;

 protected:
  // Records the current BIOS mode as the one to restore, sets `mode` and takes the
  // width and height from the BIOS mode table.
  void Init(uint8_t mode);
  // Every pixel of the rectangle whose pattern bit is set, through PutPixel.
  void FillRectByPixels(int x1, int y1, int x2, int y2, const uint8_t pattern[8], uint8_t color,
                        uint8_t mode);
};

}  // namespace hullcat
