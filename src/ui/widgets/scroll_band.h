// Moves a band of the screen by one 16-pixel text line, as the text viewer scrolls.
// The band is `rows` pixel rows from row y, columns x .. x + width - 1 (in the
// 16-colour mode whole bytes of 8 pixels: from x / 8 for width / 8 bytes). Up copies
// from the first row down, Down from the last row up, so the band may overlap its
// old place. Absolute surface coordinates; no clipping but the surface's edges.
#pragma once

namespace hullcat {

constexpr int kScrollBandStep = 16;

void ScrollBandUp(int x, int y, int width, int rows);
void ScrollBandDown(int x, int y, int width, int rows);

}  // namespace hullcat
