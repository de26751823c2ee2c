/*
 * Draws a 16-colour picture so that it can share the screen with others. The resource is loaded
 * and parsed, and the display mode then picks the way: in 256-colour mode the slot's DAC entries
 * are filled and the picture is drawn with a colour base, in 16-colour mode a recoloured copy is
 * drawn and the palette is left alone. Both ways end in the same clipped drawing.
 */
#include "graphics/picture_slots.h"

#include <vector>

#include "graphics/draw_state.h"
#include "graphics/graphics_mode.h"
#include "graphics/palette.h"
#include "graphics/picture.h"
#include "graphics/viewport.h"
#include "io/resource_cache.h"

namespace hullcat {

namespace {

constexpr int kSlotEntries = 16;
constexpr uint8_t kLastOwnColor = kPicture16FirstColor + kPicture16Colors - 1;
constexpr size_t kRgbBytes = 3;

bool IsOwnColor(int nibble) {
  return nibble >= kPicture16FirstColor && nibble <= kLastOwnColor;
}

// The UI colour (0 to 9, or 15) nearest to an RGB triple of 6-bit values.
uint8_t NearestUiColor(const uint8_t* rgb) {
  uint8_t best = 0;
  int bestDistance = -1;
  for (int i = 0; i < kSlotEntries; ++i) {
    if (IsOwnColor(i)) continue;
    const Rgb& ui = palette.uiPalette[static_cast<size_t>(i)];
    // Palette bytes are cut to six bits, so that both sides of the difference are on the DAC's
    // scale of 0 to 63.
    const int dr = ui.red - (rgb[0] & 0x3F), dg = ui.green - (rgb[1] & 0x3F),
              db = ui.blue - (rgb[2] & 0x3F);
    const int distance = dr * dr + dg * dg + db * db;
    // A negative bestDistance means no candidate yet. On a tie the lower index stays, because only
    // a smaller distance replaces it.
    if (bestDistance < 0 || distance < bestDistance) {
      best = static_cast<uint8_t>(i);
      bestDistance = distance;
    }
  }
  return best;
}

// The picture with its own colours changed to the nearest UI colours.
std::vector<uint8_t> WithUiColorsOnly(const Picture& picture, const PictureLayout& layout) {
  uint8_t map[kSlotEntries];
  for (int i = 0; i < kSlotEntries; ++i) {
    map[i] = IsOwnColor(i)
                 ? NearestUiColor(layout.palette +
                                  kRgbBytes * static_cast<size_t>(i - kPicture16FirstColor))
                 : static_cast<uint8_t>(i);
  }
  // The recolouring works on a copy, so the resource's own bytes keep their values for the next
  // drawing.
  std::vector<uint8_t> bytes(picture.data, picture.data + picture.size);
  const size_t rowsOffset = static_cast<size_t>(layout.rows - picture.data);
  const size_t rowsBytes = static_cast<size_t>(layout.rowBytes) * layout.height;
  for (size_t i = rowsOffset; i < rowsOffset + rowsBytes; ++i) {
    const uint8_t pair = bytes[i];
    // Both pixels of the byte are mapped at once. If 10 maps to 3 and 15 stays 15, 0xFA becomes
    // 0xF3.
    bytes[i] = static_cast<uint8_t>(map[pair & 0x0F] | map[pair >> 4] << 4);
  }
  return bytes;
}

// Rows above the clip rectangle are skipped in the picture as well as on the screen: with clipTop
// 0 and y = -5, drawing starts at row 0 with picture row 5. The row limit must be worked out after
// y has moved.
void DrawClipped(int x, int y, const Picture& picture, bool setPalette, uint8_t colorBase) {
  int skip = pen.clipTop - y;
  if (skip > 0) {
    y += skip;
  } else {
    skip = 0;
  }
  DrawPictureRows(x, y, skip, pen.clipBottom - y + 1, picture, setPalette, colorBase);
}

}  // namespace

bool DrawPictureInSlot(int x, int y, uint16_t resourceId, int slot) {
  if (slot < 0 || slot >= kPictureSlots) return false;
  MemHandle* const handle = LoadResource(resourceId);
  if (handle == nullptr) return false;
  const Picture picture{handle->data, handle->size};
  // A resource of the 256-colour kind is no 16-colour form in 256-colour mode (the
  // 16-colour mode reads every picture as one).
  const bool mode256 = Uses256Colors();
  PictureLayout layout;
  const bool fits = ParsePicture(picture, mode256, layout) && !layout.colors256;
  if (fits && mode256) {
    // Slot 2 starts at 192 + 32 = 224, so the picture's own colours 10 to 14 belong at 234 to 238.
    // The loop leaves those five out, and the drawing call loads them.
    const auto base = static_cast<uint8_t>(kPicturePaletteStart + kSlotEntries * slot);
    for (int i = 0; i < kSlotEntries; ++i) {
      if (IsOwnColor(i)) continue;
      const Rgb& ui = palette.uiPalette[static_cast<size_t>(i)];
      SetPaletteEntry(static_cast<uint8_t>(base + i), ui.red, ui.green, ui.blue);
    }
    DrawClipped(x, y, picture, true, base);
  } else if (fits) {
    const std::vector<uint8_t> bytes = WithUiColorsOnly(picture, layout);
    DrawClipped(x, y, Picture{bytes.data(), bytes.size()}, false, 0);
  }
  // The picture and its layout point into the handle's data, so the unlock has to come after the
  // drawing.
  UnlockHandle(handle);
  return fits;
}

}  // namespace hullcat
