// The engine of the 16-colour VGA mode. It sets a BIOS mode of the planar family
// (0Eh, 10h or 12h; the program uses 12h) and draws on the adapter's video memory
// with the 16-colour pixel rules; destroying it sets the BIOS mode it found again.
#pragma once

#include <cstdint>

#include "graphics/surface_driver.h"

namespace hullcat {

class Vga16Driver : public SurfaceDriver {
 public:
  // Sets the mode; nullptr when the mode is not one of the planar modes, or the
  // adapter or the display cannot give it.
  static Vga16Driver* Create(uint8_t biosMode);
  ~Vga16Driver() override;

  void SetMode() override;

 private:
  Vga16Driver(uint8_t* pixels, int rows);
};

}  // namespace hullcat
