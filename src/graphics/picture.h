// Pictures from the resource file (the hull pictures), in one of two forms:
//
//   offset 0  1 byte   not read
//          1  1 byte   kind: 'D' = 256-colour picture, anything else 16 colours
//          2  16-bit   width in pixels
//          4  16-bit   height in pixels
//          6  palette  5 (16 colours) or 64 (256 colours) entries of red, green, blue
//          then the pixel rows
//
// 16-colour rows take (width + 1) / 2 bytes, the low nibble being the left pixel;
// values 0..15 are the UI colours, 10..14 being the picture's own five colours.
// 256-colour rows take one byte per pixel; the picture's 64 colours sit at DAC
// 192..255.
#pragma once

#include <cstddef>
#include <cstdint>

namespace hullcat {

constexpr uint8_t kPictureKind256 = 'D';
constexpr size_t kPictureKindOffset = 1;
constexpr size_t kPictureWidthOffset = 2;
constexpr size_t kPictureHeightOffset = 4;
constexpr size_t kPicturePaletteOffset = 6;
constexpr int kPicture16Colors = 5;
constexpr int kPicture256Colors = 64;
// UI colour of the first of a 16-colour picture's own colours.
constexpr uint8_t kPicture16FirstColor = 10;

// A picture as it came from the resource cache: its bytes and how many there are.
struct Picture {
  const uint8_t* data = nullptr;
  size_t size = 0;
};

// Where the parts of a picture lie, once its kind, width and height are known to
// fit the bytes it came with.
struct PictureLayout {
  bool colors256 = false;  // one byte per pixel, palette for DAC 192..255
  int width = 0;
  int height = 0;
  int rowBytes = 0;
  const uint8_t* palette = nullptr;  // 5 or 64 entries of red, green, blue
  const uint8_t* rows = nullptr;     // height rows of rowBytes bytes
};

// Reads the header. In 256-colour mode the kind decides the form; in 16-colour mode
// every picture is read as a 16-colour one. False when the header, the palette or
// the rows would reach past the picture's bytes.
bool ParsePicture(const Picture& picture, bool mode256, PictureLayout& layout);

// Draws the picture with resource number `resourceId` at (x, y) (absolute surface
// coordinates), unless its 121 x 121 square is outside the clip rectangle. In
// 256-colour mode with pen.pictureColorBase 0 the 256-colour form (resourceId + 20000)
// is preferred. False only when neither form exists (and the square was visible).
bool DrawPictureResource(int x, int y, uint16_t resourceId, bool setPalette);

// Draws a loaded picture at (x, y), its rows clipped to the clip rectangle. The
// origin is not applied. A picture that does not fit its bytes draws nothing.
void DrawPicture(int x, int y, const Picture& picture, bool setPalette);

// Draws up to maxRows rows of the picture from its row skipRows on at screen rows
// y, y + 1, ...; with setPalette its colours are loaded after the pixels.
// Columns outside the surface are left out.
void DrawPictureRows(int x, int y, int skipRows, int maxRows, const Picture& picture,
                     bool setPalette, uint8_t colorBase);

}  // namespace hullcat
