/*
 * Checks the class icons first as stored tiles, then as drawn. The first test compares size and
 * colours of what ClassIcon returns for each set and class; the second draws through DrawClassIcon
 * in 16 and 256 colours and compares the whole screen with the tile's own bytes.
 */
#include "shipview/class_icons.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "graphics/draw_state.h"
#include "support/small_screen.h"

namespace hullcat {
namespace {

using test::SmallScreen;

// Reads one byte per pixel over the standard icon size, so the icon must not be null or smaller;
// repeated colours collapse in the set.
std::set<int> ColorsOf(const TileImage* icon) {
  const uint8_t* p = TilePixels(icon);
  return std::set<int>(p, p + kClassIconWidth * kClassIconHeight);
}

TEST(ClassIcons, EachClassInItsColours) {
  struct Case {
    int set, hullClass;
    std::set<int> colors;
  };
  const std::vector<Case> cases = {
      {kNormalIcons, 0, {2}},
      {kNormalIcons, 1, {2, 1, 4, 9}},
      {kNormalIcons, 2, {2, 15, 4, 9}},
      {kNormalIcons, 3, {2, 1, 7, 4, 9}},
      {kHighlightedIcons, 0, {0}},
      {kHighlightedIcons, 1, {0, 2, 4, 9}},
      {kHighlightedIcons, 2, {0, 15, 4, 9}},
      {kHighlightedIcons, 3, {0, 2, 7, 4, 9}},
  };
  for (const Case& c : cases) {
    const TileImage* icon = ClassIcon(c.set, c.hullClass);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(TileWidth(icon), kClassIconWidth);
    EXPECT_EQ(TileHeight(icon), kClassIconHeight);
    EXPECT_EQ(ColorsOf(icon), c.colors) << "set " << c.set << " class " << c.hullClass;
  }
  // One class too many, an unknown set and a negative class each give null, not a neighbouring
  // icon.
  EXPECT_EQ(ClassIcon(kNormalIcons, 4), nullptr);
  EXPECT_EQ(ClassIcon(2, 1), nullptr);
  EXPECT_EQ(ClassIcon(kHighlightedIcons, -1), nullptr);
}

TEST(ClassIcons, DrawnAsTheyAreInBothModes) {
  for (auto colors : {SurfaceDriver::Colors::kSixteen, SurfaceDriver::Colors::kTwoFiftySix}) {
    SmallScreen screen(40, 20, colors);
    screen.Fill(5);
    pen.pictureColorBase = 113;  // left by a tiled panel; icons do not use it
    DrawClassIcon(kHighlightedIcons, 2, 3, 2);
    DrawClassIcon(kNormalIcons, 9, 20, 2);  // no such icon: nothing
    EXPECT_EQ(pen.pictureColorBase, 113);
    pen.pictureColorBase = 0;
    const uint8_t* pixels = TilePixels(ClassIcon(kHighlightedIcons, 2));
    int wrong = 0;
    for (int y = 0; y < 20; ++y) {
      for (int x = 0; x < 40; ++x) {
        const bool inside = x >= 3 && x < 3 + kClassIconWidth && y >= 2 && y < 2 + kClassIconHeight;
        // Tile rows follow one another, so screen pixel (4, 3) is compared with byte
        // kClassIconWidth + 1. Outside the icon the fill colour 5 must survive.
        const uint8_t expected = inside ? pixels[(y - 2) * kClassIconWidth + (x - 3)] : 5;
        if (screen.at(x, y) != expected) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0) << (colors == SurfaceDriver::Colors::kSixteen ? "16" : "256");
  }
}

}  // namespace
}  // namespace hullcat
