/*
 * Holds the shared pen and drawing state, and reads image sizes from their four-byte header.
 */
#include "graphics/draw_state.h"

#include "util/bytes.h"

namespace hullcat {

Pen pen;
DrawingState drawing;

void ResetDrawState() {
  drawing = {};
  pen = {};
}

uint16_t TileWidth(const TileImage* image) {
  return ReadU16(image);
}
uint16_t TileHeight(const TileImage* image) {
  return ReadU16(image + 2);
}

}  // namespace hullcat
