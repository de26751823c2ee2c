/*
 * Adds light to a picture and never overwrites it, so stars and clouds can be laid over what is
 * already there in either order. DrawNebula fills two noise lattices from the random source before
 * it touches a pixel, then blends them at every pixel. Both functions advance the same source, so
 * swapping the calls gives a different picture from the same random state.
 */
#include "art/starfield.h"

#include <cmath>
#include <vector>

namespace hullcat::art {

namespace {

// Smooth value noise on a lattice of `cell` pixels.
class ValueNoise {
 public:
  // Two extra points per axis cover the right and lower neighbours that At reads: width 100 with
  // cell 48 gives 4 columns, and x = 99 uses columns 2 and 3.
  ValueNoise(Random& random, int width, int height, int cell)
      : cell_(cell), columns_(width / cell + 2), rows_(height / cell + 2) {
    for (int i = 0; i < columns_ * rows_; ++i)
      values_.push_back(random.Unit());
  }
  float At(float x, float y) const {
    float fx = x / cell_, fy = y / cell_;
    int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    float tx = Smoothstep(0, 1, fx - ix), ty = Smoothstep(0, 1, fy - iy);
    auto v = [&](int cx, int cy) {
      cx = std::min(cx, columns_ - 1);
      cy = std::min(cy, rows_ - 1);
      return values_[cy * columns_ + cx];
    };
    float top = v(ix, iy) + (v(ix + 1, iy) - v(ix, iy)) * tx;
    float bottom = v(ix, iy + 1) + (v(ix + 1, iy + 1) - v(ix, iy + 1)) * tx;
    return top + (bottom - top) * ty;
  }

 private:
  int cell_, columns_, rows_;
  std::vector<float> values_;
};

}  // namespace

void DrawStarfield(Image& image, Random& random, float density, float brightness) {
  const int stars = static_cast<int>(image.width * image.height * density);
  for (int i = 0; i < stars; ++i) {
    int x = random.Int(0, image.width - 1), y = random.Int(0, image.height - 1);
    // A draw of 0.5 gives level 0.125, and so v = 0.2825 at brightness 1.
    float level = std::pow(random.Unit(), 3.0f);  // most stars are faint
    float v = (0.18f + 0.82f * level) * brightness;
    Color tint{1, 1, 1};
    float hue = random.Unit();
    if (hue < 0.2f) tint = {0.75f, 0.85f, 1.0f};
    if (hue > 0.88f) tint = {1.0f, 0.9f, 0.7f};
    image.at(x, y) += tint * v;
    if (level > 0.55f) {
      // A bright star: a soft cross around it.
      for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        if (image.Inside(x + dx, y + dy)) image.at(x + dx, y + dy) += tint * (v * 0.3f);
      }
    }
  }
}

void DrawNebula(Image& image, Random& random, Color inner, Color outer, float strength) {
  ValueNoise coarse(random, image.width, image.height, 48);
  ValueNoise fine(random, image.width, image.height, 16);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      float n = coarse.At(x, y) * 0.7f + fine.At(x, y) * 0.3f;
      // Noise of 0.45 or less adds nothing, which leaves dark gaps between the clouds.
      float density = Smoothstep(0.45f, 0.95f, n);
      Color c = Mix(outer, inner, Smoothstep(0.6f, 1.0f, n));
      image.at(x, y) += c * (density * strength);
    }
  }
}

}  // namespace hullcat::art
