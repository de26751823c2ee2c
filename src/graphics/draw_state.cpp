#include "graphics/draw_state.h"

#include "util/bytes.h"

namespace hullcat {

GraphicsDriver* activeDriver = nullptr;
Pen pen;
int16_t fittedTextWidth = 0;
TileImage* panelTile = nullptr;
TileImage* frameTile = nullptr;

void ResetDrawState() {
  activeDriver = nullptr;
  pen = {};
  fittedTextWidth = 0;
  panelTile = nullptr;
  frameTile = nullptr;
}

uint16_t TileWidth(const TileImage* image) {
  return ReadU16(image);
}
uint16_t TileHeight(const TileImage* image) {
  return ReadU16(image + 2);
}

}  // namespace hullcat
