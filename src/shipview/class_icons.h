// The armament icons at the left of each ship list row: one 14 x 16 image per hull
// class (empty for unarmed hulls, a beam, a torpedo, a carrier), in a normal set on
// the list's background and a highlighted set for the current row.
#pragma once

#include "graphics/draw_state.h"

namespace hullcat {

enum ClassIconSet : int { kNormalIcons = 0, kHighlightedIcons = 1 };

constexpr int kClassIconWidth = 14;
constexpr int kClassIconHeight = 16;
constexpr int kClassIconCount = 4;  // hull classes 0 to 3
constexpr uint8_t kNormalIconBackground = 2;
constexpr uint8_t kHighlightedIconBackground = 0;

// The icon as a TileImage; nullptr for a set or class that has none.
const TileImage* ClassIcon(int set, int hullClass);

// Draws the icon with its top left corner at (x, y) (origin-relative, clipped), its
// pixels exactly as they are (no colour base, nothing transparent). Nothing for a set
// or class that has no icon.
void DrawClassIcon(int set, int hullClass, int x, int y);

}  // namespace hullcat
