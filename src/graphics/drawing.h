// The clipped drawing primitives. Coordinates are relative to the origin; every
// operation works out the part inside the clip rectangle (and the surface) and hands
// it to the active engine as whole spans or rectangles.
#pragma once

#include <cstdint>

#include "graphics/draw_state.h"

namespace hullcat {

// Makes the engine current with a fresh pen, its clip rectangle the engine's surface.
void SetActiveDriver(GraphicsDriver* engine);

// One pixel in replace mode, if inside the clip.
void PutPixel(int x, int y, uint8_t color);
// Lines in pen.drawColor with pen.linePattern, pen.lineWidth and pen.writeMode. A thick horizontal
// line covers the rows from y - pen.lineWidth / 2 on (a vertical one the columns).
void HLine(int x1, int y, int x2);
void VLine(int x, int y1, int y2);
void DrawRect(int x1, int y1, int x2, int y2);
// Colours below 16 fill solid; 16..255 fill a checkerboard of the low nibble
// (checker A) and the high nibble (checker B).
void FillRect(int x1, int y1, int x2, int y2, uint8_t color);
void SetFillPattern(const uint8_t pattern[8]);
// The set bits of pen.fillPattern in pen.drawColor, the clear bits in backColor unless it
// equals pen.drawColor (then they are left alone).
void FillRectPattern(int x1, int y1, int x2, int y2, uint8_t backColor);
// A TileImage with its top left corner at (x, y); the visible part takes the source
// pixels that belong at the visible screen positions.
void PutImage(int x, int y, const TileImage* image, uint8_t zeroColor, int transparentColor);
// Copies whole surface rows (for saving screen areas in the off-screen rows).
void CopyScreenRows(int fromRow, int toRow, int count);

}  // namespace hullcat
