// A picture under construction: colours per pixel, or a coverage mask.
#pragma once

#include <vector>

#include "art/color.h"

namespace hullcat::art {

struct Image {
  Image() = default;
  Image(int w, int h, Color fill = {}) : width(w), height(h), pixels(size_t(w) * h, fill) {}
  Color& at(int x, int y) { return pixels[size_t(y) * width + x]; }
  const Color& at(int x, int y) const { return pixels[size_t(y) * width + x]; }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

  int width = 0;
  int height = 0;
  std::vector<Color> pixels;
};

// Coverage 0..1 per pixel (lettering, shapes).
struct Mask {
  Mask() = default;
  Mask(int w, int h) : width(w), height(h), values(size_t(w) * h, 0.0f) {}
  float at(int x, int y) const {
    return x < 0 || y < 0 || x >= width || y >= height ? 0.0f : values[size_t(y) * width + x];
  }
  float& ref(int x, int y) { return values[size_t(y) * width + x]; }

  int width = 0;
  int height = 0;
  std::vector<float> values;
};

// Adds `color` * coverage * strength wherever the mask (placed at x, y) covers.
void AddMask(Image& image, const Mask& mask, int x, int y, Color color, float strength = 1);
// Paints `color` over the image with the mask's coverage as opacity.
void PaintMask(Image& image, const Mask& mask, int x, int y, Color color, float opacity = 1);

}  // namespace hullcat::art
