/*
 * Scales a figure to a pixel length and paints it over a full track; FillRect takes inclusive
 * corners, hence the `- 1`.
 */
#include "graphics/value_bar.h"

#include "graphics/drawing.h"

namespace hullcat {

int BarLengthPx(int32_t value, int32_t largest, int widthPx) {
  if (value <= 0 || largest <= 0 || widthPx <= 0) return 0;
  if (value >= largest) return widthPx;
  // In 64 bits: a 16-bit figure times a screen's width fits easily, any int32 too.
  const int64_t scaled =
      (static_cast<int64_t>(value) * widthPx * 2 + largest) / (2 * int64_t{largest});
  // Adding `largest` before halving rounds to nearest: 3 of 8 on 100 pixels gives 608 / 16 = 38.
  return scaled < 1 ? 1 : static_cast<int>(scaled);
}

void DrawValueBar(int x, int y, int widthPx, int heightPx, int32_t value, int32_t largest,
                  uint8_t barColor, uint8_t trackColor) {
  if (widthPx <= 0 || heightPx <= 0) return;
  FillRect(x, y, x + widthPx - 1, y + heightPx - 1, trackColor);
  const int length = BarLengthPx(value, largest, widthPx);
  if (length > 0) FillRect(x, y, x + length - 1, y + heightPx - 1, barColor);
}

}  // namespace hullcat
