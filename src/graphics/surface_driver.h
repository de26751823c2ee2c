// A display engine on a plain memory surface of one byte per pixel, following the
// per-pixel rules of the two adapters it stands in for:
// - sixteen colours (the planar VGA mode): only the low four bits of a colour reach a
//   pixel; an image pixel equal to the transparent value is skipped before the
//   zero test; no colour base is added;
// - 256 colours (the VESA mode): images add `pen.pictureColorBase` (mod 256) to every
//   source pixel, then a 0 becomes the zero colour, then the transparent value is
//   skipped.
// Every operation stays inside the surface, whatever coordinates it is given.
#pragma once

#include <cstdint>

#include "graphics/graphics_driver.h"

namespace hullcat {

class SurfaceDriver : public GraphicsDriver {
 public:
  enum class Colors { kSixteen, kTwoFiftySix };

  // `pixels` holds `rows` rows of `surfaceWidth` bytes; it must outlive the engine.
  SurfaceDriver(Colors colors, uint8_t* pixels, int surfaceWidth, int rows);

  void PutPixel(int x, int y, uint8_t color, uint8_t mode) override;
  void HLine(int x1, int y, int x2, uint8_t pattern, uint8_t color, uint8_t mode) override;
  void VLine(int x, int y1, int y2, uint8_t pattern, uint8_t color, uint8_t mode) override;
  void FillRect(int x1, int y1, int x2, int y2, const uint8_t pattern[8], uint8_t color,
                uint8_t mode) override;
  void PutImage(int x1, int y1, int x2, int y2, int stride, const uint8_t* source, int transparent,
                uint8_t zeroColor, uint8_t mode) override;
  void SetMode() override {}
  void ResetAdapter() override {}
  uint8_t GetPixel(int x, int y) override;
  void BlitRows(int xByte, int y, int bytesWide, int rows, int stride, uint8_t color,
                const uint8_t* buffer) override;
  void CopyRows(int fromRow, int toRow, int count) override;

  Colors colors() const { return colors_; }
  uint8_t* pixels() const { return pixels_; }
  int rows() const { return rows_; }

 protected:
  // Points the engine at new video memory of the same size (after the mode was set
  // again).
  void Rebind(uint8_t* pixels) { pixels_ = pixels; }

 private:
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < surfaceWidth_ && y < rows_; }
  void Combine(int x, int y, uint8_t color, uint8_t mode);

  Colors colors_;
  uint8_t* pixels_;
  int surfaceWidth_;
  int rows_;
  uint8_t colorMask_;
};

}  // namespace hullcat
