/*
 * Turns a 32-word mask pair into a 16 x 16 grid of palette indices, one byte per pixel.
 * ShapeToPixels walks each row from its top bit down and picks a pixel value from the screen and
 * pointer bits at the same place.
 */
#include "devices/pointer_shape.h"

namespace hullcat {

namespace {

constexpr uint8_t kPointerOutline = 0;
constexpr uint8_t kPointerFill = 15;
constexpr uint8_t kPointerInverse = 1;

}  // namespace

// clang-format off
const PointerShape kArrowShape = {
    // Screen mask.
    0x3FFF, 0x1FFF, 0x0FFF, 0x07FF, 0x03FF, 0x01FF, 0x00FF, 0x007F,
    0x003F, 0x001F, 0x001F, 0x00FF, 0x10FF, 0x387F, 0xF87F, 0xFC7F,
    // Pointer mask.
    0x0000, 0x4000, 0x6000, 0x7000, 0x7800, 0x7C00, 0x7E00, 0x7F00,
    0x7F80, 0x7FC0, 0x7C00, 0x6600, 0x4600, 0x0300, 0x0300, 0x0000,
};
// clang-format on

PointerPixels ShapeToPixels(const PointerShape& shape) {
  PointerPixels pixels{};
  for (int row = 0; row < kPointerSize; ++row) {
    // Row 1 of the arrow has screen 0x1FFF and pointer 0x4000: columns 0 to 3 become 0, 15, 0 and
    // 255, and the rest of the row stays transparent.
    const uint16_t screenMask = shape[static_cast<size_t>(row)];
    const uint16_t pointerMask = shape[static_cast<size_t>(kPointerSize + row)];
    for (int column = 0; column < kPointerSize; ++column) {
      const uint16_t bit = static_cast<uint16_t>(0x8000u >> column);
      const bool screen = (screenMask & bit) != 0;
      const bool pointer = (pointerMask & bit) != 0;
      // The outline value stands when both bits are clear; the three tests below exclude each
      // other, so their order does not matter.
      uint8_t pixel = kPointerOutline;
      if (screen && !pointer) pixel = kTransparentPointerPixel;
      if (screen && pointer) pixel = kPointerInverse;
      if (!screen && pointer) pixel = kPointerFill;
      pixels[static_cast<size_t>(row)][static_cast<size_t>(column)] = pixel;
    }
  }
  return pixels;
}

}  // namespace hullcat
