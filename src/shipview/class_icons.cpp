#include "shipview/class_icons.h"

#include <array>
#include <cstddef>

#include "graphics/draw_state.h"
#include "graphics/drawing.h"
#include "graphics/pen_guard.h"

namespace hullcat {

namespace {

// The icons are drawn in roles; each set gives the roles its colours:
//   '.' background   't' the beam's tail and the carrier's hull   'g' the hangar
//   'r' red   'y' yellow   'w' white
using IconArt = std::array<const char*, kClassIconHeight>;

constexpr IconArt kUnarmedArt = {
    "..............", "..............", "..............", "..............",
    "..............", "..............", "..............", "..............",
    "..............", "..............", "..............", "..............",
    "..............", "..............", "..............", "..............",
};

// A beam running up to the right, its tail at the lower left.
constexpr IconArt kBeamArt = {
    "..............", "............r.", "..........ryr.", ".........ryr..",
    "........ryr...", ".......ryr....", "......ryr.....", ".....ryr......",
    "....ryr.......", "...ryr........", "..ryr.........", "..t...........",
    ".t............", "t.............", "..............", "..............",
};

// A torpedo flying right: fins and a flame at its tail, a pointed nose.
constexpr IconArt kTorpedoArt = {
    "..............", "..............", "..............", "..............",
    "..............", "...ww.........", "...wwwwwwwww..", "yrrwwwwwwwwwww",
    "yrrwwwwwwwwwww", "...wwwwwwwww..", "...ww.........", "..............",
    "..............", "..............", "..............", "..............",
};

// A carrier seen from the side: the bridge with a red light above the flight deck,
// the hangar open at the stern with two fighters, a yellow light at the bow.
constexpr IconArt kCarrierArt = {
    "..............", "..............", "..............", "........tt....",
    ".......ttrt...", "tttttttttttttt", ".ttttttttttttt", ".tggggggttttty",
    ".tgygyggttttt.", "..tttttttttt..", "...tttttttt...", "..............",
    "..............", "..............", "..............", "..............",
};

struct IconColors {
  uint8_t background, tail, hangar, red, yellow, white;
};

constexpr IconColors kSetColors[] = {
    {kNormalIconBackground, 1, 7, 4, 9, 15},
    {kHighlightedIconBackground, 2, 7, 4, 9, 15},
};

constexpr size_t kTileHeaderSize = 4;
using IconImage = std::array<uint8_t, kTileHeaderSize + kClassIconWidth * kClassIconHeight>;

constexpr uint8_t RoleColor(char role, const IconColors& colors) {
  switch (role) {
    case 't':
      return colors.tail;
    case 'g':
      return colors.hangar;
    case 'r':
      return colors.red;
    case 'y':
      return colors.yellow;
    case 'w':
      return colors.white;
    default:
      return colors.background;
  }
}

constexpr IconImage MakeIcon(const IconArt& art, const IconColors& colors) {
  IconImage image{};
  image[0] = kClassIconWidth;
  image[2] = kClassIconHeight;
  for (int y = 0; y < kClassIconHeight; ++y) {
    for (int x = 0; x < kClassIconWidth; ++x)
      image[kTileHeaderSize + y * kClassIconWidth + x] = RoleColor(art[y][x], colors);
  }
  return image;
}

constexpr std::array<std::array<IconImage, kClassIconCount>, 2> MakeIcons() {
  std::array<std::array<IconImage, kClassIconCount>, 2> icons{};
  constexpr const IconArt* kArt[kClassIconCount] = {&kUnarmedArt, &kBeamArt, &kTorpedoArt,
                                                    &kCarrierArt};
  for (int set = 0; set < 2; ++set) {
    for (int k = 0; k < kClassIconCount; ++k)
      icons[set][k] = MakeIcon(*kArt[k], kSetColors[set]);
  }
  return icons;
}

constexpr auto kIcons = MakeIcons();

}  // namespace

const TileImage* ClassIcon(int set, int hullClass) {
  if (set < kNormalIcons || set > kHighlightedIcons) return nullptr;
  if (hullClass < 0 || hullClass >= kClassIconCount) return nullptr;
  return kIcons[set][hullClass].data();
}

void DrawClassIcon(int set, int hullClass, int x, int y) {
  const TileImage* icon = ClassIcon(set, hullClass);
  if (icon == nullptr) return;
  constexpr int kNothingTransparent = -1;
  const PenGuard keep;
  pen.pictureColorBase = 0;
  pen.writeMode = 0;
  PutImage(x, y, icon, 0, kNothingTransparent);
}

}  // namespace hullcat
