// The engine of the 16-colour VGA mode. It sets a BIOS mode of the planar family
// (0Eh, 10h or 12h; the program uses 12h, the only one the emulated adapter offers)
// and draws through the graphics controller on the four bit planes at A000h, 80
// bytes a row: pixels in write mode 2 under a one-bit bit mask, fills with set/reset
// under the bit masks of the first and last byte of each row, glyph rows with the
// glyph byte as the bit mask, and row copies in write mode 1 (the latches carry the
// four planes together). Destroying it sets the BIOS mode it found again.
#pragma once

#include <cstdint>

#include "graphics/adapter_driver.h"

namespace hullcat {

class Vga16Driver : public AdapterDriver {
 public:
  // The whole rows of 80 bytes in a 64 KB plane.
  static constexpr int16_t kRowsInPlanes = 65536 / 80;

  // Sets the mode; nullptr when the mode is not one of the planar modes, or the
  // adapter or the display cannot give it.
  static Vga16Driver* Create(uint8_t biosMode);

  void PutPixel(int x, int y, uint8_t color, uint8_t mode) override;
  void HLine(int x1, int y, int x2, uint8_t pattern, uint8_t color, uint8_t mode) override;
  void VLine(int x, int y1, int y2, uint8_t pattern, uint8_t color, uint8_t mode) override;
  void FillRect(int x1, int y1, int x2, int y2, const uint8_t pattern[8], uint8_t color,
                uint8_t mode) override;
  // Pixels equal to `transparent` are skipped first; of the rest, 0 becomes zeroColor.
  void PutImage(int x1, int y1, int x2, int y2, int stride, const uint8_t* source, int transparent,
                uint8_t zeroColor, uint8_t mode) override;
  void ResetAdapter() override;
  void BlitRows(int xByte, int y, int bytesWide, int rows, int stride, uint8_t color,
                const uint8_t* buffer) override;
  void CopyRows(int fromRow, int toRow, int count) override;

 private:
  Vga16Driver() = default;
};

}  // namespace hullcat
