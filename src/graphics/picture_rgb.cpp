/*
 * Turns a parsed picture into RGB bytes through a table of 256 colours. The default UI colours go
 * in first, the picture's own palette follows, and then the pixel values are looked up row by row.
 * Entries that neither step sets stay black, and a pixel byte can't index past the table.
 */
#include "graphics/picture_rgb.h"

#include "graphics/palette.h"
#include "platform/video/frame.h"

namespace hullcat {

namespace {

constexpr int kUiColors = 16;

struct Rgb8 {
  uint8_t r = 0, g = 0, b = 0;
};

// The mask keeps the six bits a DAC entry has, so a palette byte of 0x7F widens as 63.
Rgb8 Widened(uint8_t red, uint8_t green, uint8_t blue) {
  return {platform::WidenDac(red & 63), platform::WidenDac(green & 63),
          platform::WidenDac(blue & 63)};
}

Rgb8 UiColor(int index) {
  const Rgb& c = kDefaultUiPalette[index];
  return Widened(c.red, c.green, c.blue);
}

}  // namespace

bool PictureToRgb(const Picture& picture, RgbPicture& out) {
  PictureLayout layout;
  if (!ParsePicture(picture, true, layout) || layout.width <= 0 || layout.height <= 0) return false;
  Rgb8 colors[256];
  for (int i = 0; i < kUiColors; ++i)
    colors[i] = UiColor(i);
  const uint8_t* palette = layout.palette;
  if (layout.colors256) {
    for (int i = 0; i < kPicture256Colors; ++i)
      colors[kPicturePaletteStart + i] =
          Widened(palette[3 * i], palette[3 * i + 1], palette[3 * i + 2]);
  } else {
    for (int i = 0; i < kPicture16Colors; ++i)
      colors[kPicture16FirstColor + i] =
          Widened(palette[3 * i], palette[3 * i + 1], palette[3 * i + 2]);
  }
  out.width = layout.width;
  out.height = layout.height;
  out.rgb.assign(static_cast<size_t>(layout.width) * layout.height * 3, 0);
  size_t at = 0;
  for (int y = 0; y < layout.height; ++y) {
    const uint8_t* row = layout.rows + static_cast<size_t>(y) * layout.rowBytes;
    for (int x = 0; x < layout.width; ++x) {
      // In the packed form x = 5 takes the high nibble of byte 2, and x = 4 its low one.
      uint8_t value =
          layout.colors256 ? row[x] : ((x & 1) == 0 ? row[x / 2] & 0x0F : row[x / 2] >> 4);
      const Rgb8& c = colors[value];
      out.rgb[at++] = c.r;
      out.rgb[at++] = c.g;
      out.rgb[at++] = c.b;
    }
  }
  return true;
}

}  // namespace hullcat
