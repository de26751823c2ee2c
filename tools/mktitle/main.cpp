// mktitle: the title picture, a 320 x 200 picture in 256 colours of its own, in the
// title file format.
//
//   mktitle --params TITLE.TXT --out TITLE.VN [--font TTF] [--preview PNG]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "art/lettering.h"
#include "art/parameters.h"
#include "art/picture_codec.h"
#include "art/quantize.h"
#include "art/random.h"
#include "art/ship_designer.h"
#include "art/ship_render.h"
#include "art/starfield.h"
#include "platform/host/png_writer.h"

using namespace hullcat;
using namespace hullcat::art;

namespace {

// Paints a scene in floating-point colour, back to front, then reduces it to 256 colours and
// encodes it as the title file. The background, planet and ship go straight into one shared image,
// while the lettering is first rendered as coverage masks and then laid over it. Several steps add
// light and may push a channel above 1, so main clamps the whole image before it chooses the
// palette. The optional preview is made from the reduced picture, not from the painted one.
constexpr int kWidth = 320;
constexpr int kHeight = 200;
// Checked against the encoded size before anything is written, so a picture that is too large
// leaves an existing output file as it was.
constexpr size_t kMaxFileBytes = 65520;

// A planet low on the left, lit from the upper left, with banded clouds and a thin
// blue atmosphere at its rim.
void DrawPlanet(Image& image, Random& random, float cx, float cy, float radius) {
  // Roughly a unit vector towards the light (the squares add up to 0.999), so its dot product with
  // a surface normal serves directly as the cosine. y grows downwards, hence the negative ly for
  // light from above.
  const float lx = -0.6f, ly = -0.55f, lz = 0.58f;
  float phase = random.Uniform(0, 6.28f);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      float dx = (x + 0.5f - cx) / radius, dy = (y + 0.5f - cy) / radius;
      float d2 = dx * dx + dy * dy;
      // d2 is the squared distance in radii, so the glow ends at about 1.04 radii, some 5 pixels
      // beyond the rim of a planet of radius 130.
      if (d2 > 1.08f) continue;
      if (d2 > 1) {
        // The atmosphere's glow just outside the rim, on the lit side.
        float rim = (1.08f - d2) / 0.08f;
        float lit = std::max(0.0f, -(dx * lx + dy * ly) / std::sqrt(d2) * 0.8f + 0.2f);
        image.at(x, y) += Color{0.25f, 0.45f, 0.9f} * (rim * rim * lit * 0.8f);
        continue;
      }
      // The height of the unit sphere above this pixel, which makes (dx, dy, dz) the surface
      // normal. d2 is at most 1 here, so the root is real.
      float dz = std::sqrt(1 - d2);
      // Softens the rim over half a pixel: coverage is 0.5 at the rim itself and 1 from half a
      // pixel inside it.
      float cover = std::clamp((1 - std::sqrt(d2)) * radius + 0.5f, 0.0f, 1.0f);
      float diffuse = std::max(0.0f, dx * lx + dy * ly + dz * lz);
      float band = std::sin(dy * 9 + std::sin(dx * 3 + phase) * 0.8f) * 0.5f + 0.5f;
      float fine = std::sin(dy * 31 + dx * 4 + phase) * 0.5f + 0.5f;
      // The weights 0.8 and 0.2 add up to 1, so the mix stays between the two ground colours.
      Color ground = Mix(Rgb8(150, 92, 60), Rgb8(214, 170, 120), band * 0.8f + fine * 0.2f);
      Color c = ground * (0.04f + 0.96f * diffuse);
      // Zero at the middle of the disc, where dz is 1, and 1 at the rim; the cube keeps the blue
      // tint close to the edge.
      float edge = std::pow(1 - dz, 3.0f);
      c += Color{0.3f, 0.5f, 1.0f} * (edge * diffuse * 0.9f);
      image.at(x, y) = Mix(image.at(x, y), c, cover);
    }
  }
}

// Averages a square of (2 * radius + 1) squared samples and enlarges the mask by grow on each
// side, so that the blur can spread past the letters; a grow below radius would cut it off.
// Samples lie up to grow + radius outside the source, so Mask::at must accept such coordinates.
Mask Blurred(const Mask& mask, int radius, int grow) {
  Mask out(mask.width + 2 * grow, mask.height + 2 * grow);
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      float sum = 0;
      int n = 0;
      for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
          sum += mask.at(x - grow + dx, y - grow + dy);
          ++n;
        }
      }
      out.ref(x, y) = sum / n;
    }
  }
  return out;
}

// The name in bevelled metal: light at the top of the letters, a dark band below
// the middle, a bright lower rim; a dark shadow and a blue glow behind.
void DrawName(Image& image, const Mask& text, int x, int y) {
  // The mask grew by 4 on each side, so it is drawn 4 pixels further up and left to stay centred
  // on the text.
  Mask glow = Blurred(text, 3, 4);
  AddMask(image, glow, x - 4, y - 4, Color{0.15f, 0.3f, 0.8f}, 0.9f);
  PaintMask(image, text, x + 2, y + 2, Color{0.02f, 0.02f, 0.05f}, 0.9f);
  // Finds the rows the letters really fill, so that the gradient spans them and not the mask's
  // empty margins. If no pixel passes 0.5, top stays below bottom's row, and the max and clamp
  // below still give a valid t of 0.
  int top = text.height, bottom = 0;
  for (int ty = 0; ty < text.height; ++ty) {
    for (int tx = 0; tx < text.width; ++tx) {
      if (text.at(tx, ty) > 0.5f) {
        top = std::min(top, ty);
        bottom = std::max(bottom, ty);
      }
    }
  }
  for (int ty = 0; ty < text.height; ++ty) {
    float t = std::clamp((ty - top) / float(std::max(1, bottom - top)), 0.0f, 1.0f);
    // The two halves do not meet: with rows 10 to 50, row 29 is close to (150, 170, 200), while
    // row 30 has t = 0.5 and drops to (60, 70, 100). That jump makes the dark band.
    Color metal = t < 0.5f ? Mix(Rgb8(250, 250, 255), Rgb8(150, 170, 200), t * 2)
                           : Mix(Rgb8(60, 70, 100), Rgb8(200, 210, 235), (t - 0.5f) * 2);
    for (int tx = 0; tx < text.width; ++tx) {
      float a = text.at(tx, ty);
      if (a <= 0 || !image.Inside(x + tx, y + ty)) continue;
      // Edges facing the light shine a little.
      float edge = text.at(tx - 1, ty - 1) < 0.5f && a > 0.5f ? 0.25f : 0;
      Color& p = image.at(x + tx, y + ty);
      // Clamped before mixing, because the light metal plus 0.25 exceeds 1 and would spill into
      // partly covered pixels.
      p = Mix(p, Clamped(metal + Color{1, 1, 1} * edge), a);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string paramsPath, out, font = kDefaultFontPath, preview;
  int zoom = 1;
  // Options are taken as name and value pairs; an unknown name is skipped along with its value,
  // and a repeated one keeps the last value.
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--params") == 0) paramsPath = argv[i + 1];
    if (std::strcmp(argv[i], "--out") == 0) out = argv[i + 1];
    if (std::strcmp(argv[i], "--font") == 0) font = argv[i + 1];
    if (std::strcmp(argv[i], "--preview") == 0) preview = argv[i + 1];
    if (std::strcmp(argv[i], "--zoom") == 0) zoom = std::max(1, std::atoi(argv[i + 1]));
  }
  if (paramsPath.empty() || out.empty()) {
    std::fprintf(stderr,
                 "usage: mktitle --params TITLE.TXT --out TITLE.VN [--font TTF] [--preview PNG]\n");
    return 2;
  }
  Parameters params;
  std::string error;
  if (!params.Read(paramsPath, error)) {
    std::fprintf(stderr, "mktitle: %s\n", error.c_str());
    return 1;
  }
  // Nebula, stars and planet draw from this one generator in turn, so changing their order or
  // adding a draw alters the picture for the same seed.
  Random random(static_cast<uint64_t>(params.Number("seed", 1)));
  Image image(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x)
      image.at(x, y) = Mix(Rgb8(4, 6, 18), Rgb8(0, 0, 4), y / float(kHeight));
  }
  DrawNebula(image, random, Rgb8(170, 70, 170), Rgb8(40, 50, 150), 0.45f);
  DrawStarfield(image, random, 0.02f, 0.9f);
  // The centre lies below the last row, so only the cap from about row 120 down is visible. Drawn
  // after the stars, the planet hides those behind it.
  DrawPlanet(image, random, 40, 250, 130);

  HullTraits ship;
  ship.name = params.Text("ship_name", "FLAGSHIP");
  ship.pictureNumber = 1;
  ship.mass = static_cast<int>(params.Number("ship_mass", 700));
  ship.engines = static_cast<int>(params.Number("ship_engines", 4));
  ship.beams = static_cast<int>(params.Number("ship_beams", 8));
  ship.launchers = static_cast<int>(params.Number("ship_launchers", 6));
  ShipModel model = DesignShip(ship);
  ShipPlacement placement;
  placement.scale = params.Number("ship_scale", 2);
  placement.angle = 0.42f;
  placement.supersample = 3;
  // Steps back half the ship's drawn length from (215, 128) along its angle, so a new scale grows
  // the ship around that point. A length of 100 at scale 2 puts the tail near (123.7, 168.8).
  float half = model.length * placement.scale / 2;
  placement.tailX = 215 - half * std::cos(placement.angle);
  placement.centreY = 128 + half * std::sin(placement.angle);
  RenderShip(model, image, placement);

  Mask name = RenderText(font, 50, params.Text("name", "HULLCAT"), 1);
  Mask subtitle = RenderText(font, 10, params.Text("subtitle", ""), 1);
  // A mask this narrow is taken as a font failure. The subtitle uses the same font and is not
  // checked separately.
  if (name.width <= 1) {
    std::fprintf(stderr, "mktitle: cannot read the font %s\n", font.c_str());
    return 1;
  }
  DrawName(image, name, 14, 8);
  PaintMask(image, subtitle, 18, 8 + name.height + 1, Rgb8(170, 200, 240));
  for (Color& c : image.pixels)
    c = Clamped(c);

  std::vector<Color> palette = ChoosePalette(image, {}, 256);
  std::vector<int> usable;
  // All 256 entries may be used, and their indices fit the bytes they are copied into below.
  for (int i = 0; i < 256; ++i)
    usable.push_back(i);
  std::vector<int> mapped = MapToPalette(image, palette, usable, 0.4f);
  std::vector<uint8_t> pixels(mapped.begin(), mapped.end());
  Bytes file = EncodeTitle(pixels, palette);
  if (file.size() > kMaxFileBytes) {
    std::fprintf(stderr, "mktitle: the title file would take %zu bytes\n", file.size());
    return 1;
  }
  if (!tools::WriteWholeFile(out, file)) {
    std::fprintf(stderr, "mktitle: cannot write %s\n", out.c_str());
    return 1;
  }
  if (!preview.empty()) {
    std::vector<uint8_t> rgb;
    // Each picture pixel is repeated zoom times both ways, and its palette colour goes through the
    // DAC conversion, so the preview shows the reduced colours.
    for (int y = 0; y < kHeight * zoom; ++y) {
      for (int x = 0; x < kWidth * zoom; ++x) {
        const Color& c = palette[mapped[size_t(y / zoom) * kWidth + x / zoom]];
        rgb.push_back(platform::WidenDac(ToDac(c.r)));
        rgb.push_back(platform::WidenDac(ToDac(c.g)));
        rgb.push_back(platform::WidenDac(ToDac(c.b)));
      }
    }
    platform::WriteRgbPng(preview, kWidth * zoom, kHeight * zoom, rgb.data());
  }
  std::printf("mktitle: %zu bytes\n", file.size());
  return 0;
}
