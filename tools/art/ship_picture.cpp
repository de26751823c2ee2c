#include "art/ship_picture.h"

#include <algorithm>
#include <cmath>

#include "art/quantize.h"
#include "art/ship_designer.h"
#include "art/ship_render.h"
#include "art/starfield.h"
#include "graphics/palette.h"

namespace hullcat::art {

namespace {

constexpr float kEdgeMargin = 3.0f;
constexpr float kShipAngle = 0.5f;
constexpr int kFirstOwnColor16 = 10;
constexpr int kOwnColors16 = 5;
constexpr int kOwnColors256 = 64;
constexpr int kFirstOwnColor256 = 192;
// UI colours the 16-colour form may use besides its own: black, the greys, the
// blue-greys and white. The saturated UI colours stay out of the ships.
const int kUiColorsForShips[] = {0, 1, 2, 7, 8, 15};

Color UiColor(int index) {
  const Rgb& c = kDefaultUiPalette[index];
  return {FromDac(c.red), FromDac(c.green), FromDac(c.blue)};
}

// The hull's ship rendered over `image` in the frame of a hull picture.
void RenderHullShip(const HullTraits& hull, Image& image) {
  ShipModel model = DesignShip(hull);
  ShipPlacement placement;
  // Nose to the upper right, so that the ship fills the frame.
  placement.angle = kShipAngle;
  const float c = std::cos(kShipAngle), s = std::sin(kShipAngle);
  const float span = std::max(model.halfSpan, 1.0f);
  float fitWidth = (kShipPictureWidth - 2 * kEdgeMargin) / (model.length * c + 2 * span * s);
  float fitHeight = (kShipPictureHeight - 2 * kEdgeMargin) / (model.length * s + 2 * span * c);
  placement.scale = std::min({1.0f, fitWidth, fitHeight});
  // The middle of the ship at the middle of the picture, a little forward to leave
  // room for the plumes.
  float half = model.length * placement.scale / 2 - 1.5f;
  placement.tailX = kShipPictureWidth / 2.0f - half * c;
  placement.centreY = kShipPictureHeight / 2.0f + half * s;
  RenderShip(model, image, placement);
}

}  // namespace

ShipPictures MakeShipPictures(const HullTraits& hull) {
  ShipPictures out;
  const uint64_t seed = SeedOf(hull);
  Image image(kShipPictureWidth, kShipPictureHeight);
  Random stars(seed ^ 0x57A25ull);
  DrawStarfield(image, stars, 0.014f, 0.75f);
  RenderHullShip(hull, image);
  for (Color& c : image.pixels)
    c = Clamped(c);
  out.rendered = image;

  // 256 colours: black from the UI colours, the rest from 64 of its own.
  std::vector<Color> palette256 = {Color{}};
  std::vector<Color> own256 = ChoosePalette(image, palette256, kOwnColors256);
  palette256.insert(palette256.end(), own256.begin(), own256.end());
  std::vector<int> usable256;
  for (size_t i = 0; i < palette256.size(); ++i)
    usable256.push_back(static_cast<int>(i));
  std::vector<int> mapped256 = MapToPalette(image, palette256, usable256, 0.3f);
  std::vector<uint8_t> pixels256;
  for (int i : mapped256)
    pixels256.push_back(static_cast<uint8_t>(i == 0 ? 0 : kFirstOwnColor256 + i - 1));
  out.form256 = EncodePicture256(kShipPictureWidth, kShipPictureHeight, own256, pixels256);

  // 16 colours: the UI colours plus five of its own at 10..14.
  std::vector<Color> fixed16;
  for (int i : kUiColorsForShips)
    fixed16.push_back(UiColor(i));
  std::vector<Color> own16 = ChoosePalette(image, fixed16, kOwnColors16);
  std::vector<Color> palette16(16);
  for (int i = 0; i < 16; ++i)
    palette16[i] = UiColor(i);
  for (int i = 0; i < kOwnColors16; ++i)
    palette16[kFirstOwnColor16 + i] = own16[i];
  std::vector<int> usable16(std::begin(kUiColorsForShips), std::end(kUiColorsForShips));
  for (int i = 0; i < kOwnColors16; ++i)
    usable16.push_back(kFirstOwnColor16 + i);
  std::vector<int> mapped16 = MapToPalette(image, palette16, usable16, 0.85f);
  std::vector<uint8_t> pixels16(mapped16.begin(), mapped16.end());
  out.form16 = EncodePicture16(kShipPictureWidth, kShipPictureHeight, own16, pixels16);
  return out;
}

ShipCutout MakeShipCutout(const HullTraits& hull) {
  Image overBlack(kShipPictureWidth, kShipPictureHeight, Color{0, 0, 0});
  Image overWhite(kShipPictureWidth, kShipPictureHeight, Color{1, 1, 1});
  RenderHullShip(hull, overBlack);
  RenderHullShip(hull, overWhite);
  ShipCutout out{Image(kShipPictureWidth, kShipPictureHeight),
                 Mask(kShipPictureWidth, kShipPictureHeight)};
  for (int y = 0; y < kShipPictureHeight; ++y) {
    for (int x = 0; x < kShipPictureWidth; ++x) {
      const Color black = overBlack.at(x, y);
      const Color shown = overWhite.at(x, y) - black;
      const float uncovered = (shown.r + shown.g + shown.b) / 3;
      const Color premultiplied = Clamped(black);
      const float light = std::max({premultiplied.r, premultiplied.g, premultiplied.b});
      out.alpha.ref(x, y) = std::clamp(std::max(1 - uncovered, light), 0.0f, 1.0f);
      out.premultiplied.at(x, y) = premultiplied;
    }
  }
  return out;
}

}  // namespace hullcat::art
