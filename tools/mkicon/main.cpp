// mkicon: the program's icon, one ship of the built-in ship list drawn by the ship
// generator on a transparent background.
//
//   mkicon --out PNG --picture N [--hulls HULLSPEC.DAT] [--size PIXELS]
//          [--resource FILE]
//
// The ship of picture N (its hull record's figures when HULLSPEC.DAT has one) is
// rendered as for its hull picture, without the starfield; the middle square of the
// picture, scaled to PIXELS x PIXELS (default 64) by averaging, is written as an
// RGBA PNG, and with --resource also as the window icon's resource (see
// kResourceWindowIcon), so that the window shows the installed icon's picture.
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

// The square of side `side` in the middle of the cutout, scaled to `size` pixels by
// averaging every source pixel a target pixel covers (in part, by its share), as
// RGBA bytes: the averaged premultiplied colour divided by the averaged coverage.
std::vector<uint8_t> ScaledSquare(const ShipCutout& cutout, int side, int size) {
  const Image& image = cutout.premultiplied;
  const double x0 = (image.width - side) / 2.0, y0 = (image.height - side) / 2.0;
  const double step = static_cast<double>(side) / size;
  std::vector<uint8_t> rgba(static_cast<size_t>(size) * size * 4);
  for (int ty = 0; ty < size; ++ty) {
    for (int tx = 0; tx < size; ++tx) {
      double r = 0, g = 0, b = 0, a = 0, weight = 0;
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
          a += cutout.alpha.at(sx, sy) * hx * hy;
          weight += hx * hy;
        }
      }
      const double alpha = weight > 0 ? a / weight : 0;
      auto byte = [](double v) {
        return static_cast<uint8_t>(std::clamp(v, 0.0, 1.0) * 255 + 0.5);
      };
      auto channel = [&](double v) { return alpha > 0 ? byte(v / weight / alpha) : uint8_t{0}; };
      const size_t at = (static_cast<size_t>(ty) * size + tx) * 4;
      rgba[at] = channel(r);
      rgba[at + 1] = channel(g);
      rgba[at + 2] = channel(b);
      rgba[at + 3] = byte(alpha);
    }
  }
  return rgba;
}

void PutU16(tools::Bytes& out, int value) {
  out.push_back(static_cast<uint8_t>(value & 0xFF));
  out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}

}  // namespace

int main(int argc, char** argv) {
  std::string out, hullsPath, resource;
  int picture = 0, size = 64;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--out") == 0) out = argv[i + 1];
    if (std::strcmp(argv[i], "--hulls") == 0) hullsPath = argv[i + 1];
    if (std::strcmp(argv[i], "--picture") == 0) picture = std::atoi(argv[i + 1]);
    if (std::strcmp(argv[i], "--size") == 0) size = std::atoi(argv[i + 1]);
    if (std::strcmp(argv[i], "--resource") == 0) resource = argv[i + 1];
  }
  if (out.empty() || picture <= 0 || size < 16 || size > kMaxWindowIconSide) {
    std::fprintf(stderr,
                 "usage: mkicon --out PNG --picture N [--hulls HULLSPEC.DAT] [--size PIXELS] "
                 "[--resource FILE]\n");
    return 2;
  }
  std::vector<HullTraits> hulls;
  tools::Bytes hullFile;
  if (!hullsPath.empty() && tools::ReadWholeFile(hullsPath, hullFile))
    hulls = ReadHullRecords(hullFile);
  std::optional<HullTraits> hull = HullForResource(hulls, picture + kPictureResourceOffset);
  HullTraits traits = hull ? *hull : DefaultTraits(picture);
  traits.pictureNumber = picture;
  const ShipCutout cutout = MakeShipCutout(traits);
  const int side = std::min(cutout.premultiplied.width, cutout.premultiplied.height);
  const std::vector<uint8_t> rgba = ScaledSquare(cutout, side, size);
  if (!platform::WriteRgbaPng(out, size, size, rgba.data())) {
    std::fprintf(stderr, "mkicon: cannot write %s\n", out.c_str());
    return 1;
  }
  if (!resource.empty()) {
    tools::Bytes bytes;
    PutU16(bytes, size);
    PutU16(bytes, size);
    bytes.insert(bytes.end(), rgba.begin(), rgba.end());
    if (!tools::WriteWholeFile(resource, bytes)) {
      std::fprintf(stderr, "mkicon: cannot write %s\n", resource.c_str());
      return 1;
    }
  }
  return 0;
}
