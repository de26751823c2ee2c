/*
 * Lays a mask on an image with its top left corner at x, y, either adding light or blending
 * towards a colour; mask pixels outside the image are skipped, so a mask may overhang the edges.
 */
#include "art/image.h"

namespace hullcat::art {

void AddMask(Image& image, const Mask& mask, int x, int y, Color color, float strength) {
  for (int my = 0; my < mask.height; ++my) {
    for (int mx = 0; mx < mask.width; ++mx) {
      if (!image.Inside(x + mx, y + my)) continue;
      image.at(x + mx, y + my) += color * (mask.at(mx, my) * strength);
    }
  }
}

void PaintMask(Image& image, const Mask& mask, int x, int y, Color color, float opacity) {
  for (int my = 0; my < mask.height; ++my) {
    for (int mx = 0; mx < mask.width; ++mx) {
      if (!image.Inside(x + mx, y + my)) continue;
      Color& p = image.at(x + mx, y + my);
      p = Mix(p, color, mask.at(mx, my) * opacity);
    }
  }
}

}  // namespace hullcat::art
