// The composite shapes that give the screens their look: tiled areas, one-pixel
// 3-D frames, panels and the frame of a titled window. Each leaves the drawing
// settings as noted.
#pragma once

#include <cstdint>
#include <string_view>

namespace hullcat {

// Window client fills of DrawWindowFrame besides a plain colour.
constexpr int kClientUntouched = -1;
constexpr int kClientTiledDark = 257;   // panel tile shifted by 1, else colour 1
constexpr int kClientTiledLight = 256;  // panel tile shifted by 8, else colour 2

// Fills with the panel tile in a brick pattern of 64-pixel steps, or with `color`
// (FillRect rules) when there is no tile.
void TileRect(int x1, int y1, int x2, int y2, uint8_t color);
// Light top and left, dark bottom and right; leaves pen.drawColor 0.
void DrawRaisedFrame(int x1, int y1, int x2, int y2);
// Dark top and left, light bottom and right; leaves pen.drawColor 0.
void DrawSunkenFrame(int x1, int y1, int x2, int y2);
// A sunken frame whose inside is filled with `fill` (FillRect rules); leaves
// pen.drawColor 0.
void DrawSunkenBox(int x1, int y1, int x2, int y2, uint8_t fill);
// A raised frame with a tiled inside; leaves pen.drawColor 15 and pen.textAccentColor 2.
void DrawPanel(int x1, int y1, int x2, int y2);
// The frame of a titled window: raised outline, tiled bands and title bar (the
// frame tile shifted by the palette offset of `frameColor`), a sunken client edge,
// the client fill and the centred title. Leaves pen.drawColor 15, centred top-aligned
// text and pen.textAccentColor 2.
void DrawWindowFrame(int x1, int y1, int x2, int y2, std::string_view title, uint8_t frameColor,
                     int clientFill);

}  // namespace hullcat
