// mkicon: the program's icon, one ship of the built-in ship list drawn by the ship
// generator over its starfield.
//
//   mkicon --out PNG --picture N [--hulls HULLSPEC.DAT] [--size PIXELS]
//
// The ship of picture N (its hull record's figures when HULLSPEC.DAT has one) is
// rendered as for its hull picture; the middle square of the picture, scaled to
// PIXELS x PIXELS (default 64) by averaging, is written as an RGB PNG.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "art/hull_traits.h"
#include "art/ship_picture.h"
#include "io/resource_catalogue.h"
#include "lib/resource_packer.h"
#include "platform/host/png_writer.h"

using namespace hullcat;
using namespace hullcat::art;

namespace {

// The square of side `side` in the middle of `image`, scaled to `size` pixels by
// averaging every source pixel a target pixel covers (in part, by its share).
std::vector<uint8_t> ScaledSquare(const Image& image, int side, int size) {
  const double x0 = (image.width - side) / 2.0, y0 = (image.height - side) / 2.0;
  const double step = static_cast<double>(side) / size;
  std::vector<uint8_t> rgb(static_cast<size_t>(size) * size * 3);
  for (int ty = 0; ty < size; ++ty) {
    for (int tx = 0; tx < size; ++tx) {
      double r = 0, g = 0, b = 0, weight = 0;
      const double left = x0 + tx * step, top = y0 + ty * step;
      for (int sy = static_cast<int>(top); sy < top + step; ++sy) {
        const double hy = std::min<double>(sy + 1, top + step) - std::max<double>(sy, top);
        for (int sx = static_cast<int>(left); sx < left + step; ++sx) {
          const double hx = std::min<double>(sx + 1, left + step) - std::max<double>(sx, left);
          if (!image.Inside(sx, sy) || hx <= 0 || hy <= 0) continue;
          const Color& c = image.at(sx, sy);
          r += c.r * hx * hy;
          g += c.g * hx * hy;
          b += c.b * hx * hy;
          weight += hx * hy;
        }
      }
      const size_t at = (static_cast<size_t>(ty) * size + tx) * 3;
      auto channel = [weight](double v) {
        return static_cast<uint8_t>(std::clamp(weight > 0 ? v / weight : 0.0, 0.0, 1.0) * 255 +
                                    0.5);
      };
      rgb[at] = channel(r);
      rgb[at + 1] = channel(g);
      rgb[at + 2] = channel(b);
    }
  }
  return rgb;
}

}  // namespace

int main(int argc, char** argv) {
  std::string out, hullsPath;
  int picture = 0, size = 64;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--out") == 0) out = argv[i + 1];
    if (std::strcmp(argv[i], "--hulls") == 0) hullsPath = argv[i + 1];
    if (std::strcmp(argv[i], "--picture") == 0) picture = std::atoi(argv[i + 1]);
    if (std::strcmp(argv[i], "--size") == 0) size = std::atoi(argv[i + 1]);
  }
  if (out.empty() || picture <= 0 || size < 16 || size > 512) {
    std::fprintf(stderr,
                 "usage: mkicon --out PNG --picture N [--hulls HULLSPEC.DAT] [--size PIXELS]\n");
    return 2;
  }
  std::vector<HullTraits> hulls;
  tools::Bytes hullFile;
  if (!hullsPath.empty() && tools::ReadWholeFile(hullsPath, hullFile))
    hulls = ReadHullRecords(hullFile);
  std::optional<HullTraits> hull = HullForResource(hulls, picture + kPictureResourceOffset);
  HullTraits traits = hull ? *hull : DefaultTraits(picture);
  traits.pictureNumber = picture;
  const ShipPictures pictures = MakeShipPictures(traits);
  const int side = std::min(pictures.rendered.width, pictures.rendered.height);
  const std::vector<uint8_t> rgb = ScaledSquare(pictures.rendered, side, size);
  if (!platform::WriteRgbPng(out, size, size, rgb.data())) {
    std::fprintf(stderr, "mkicon: cannot write %s\n", out.c_str());
    return 1;
  }
  return 0;
}
