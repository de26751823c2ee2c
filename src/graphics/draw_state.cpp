#include "graphics/draw_state.h"

#include "util/bytes.h"

namespace hullcat {

GraphicsDriver* activeDriver = nullptr;
uint8_t drawColor = 15;
uint8_t writeMode = kWriteReplace;
uint8_t linePattern = 0xFF;
uint8_t lineWidth = 1;
uint8_t fillPattern[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
int16_t originX = 0, originY = 0;
int16_t clipLeft = 0, clipTop = 0, clipRight = 639, clipBottom = 479;
uint8_t pictureColorBase = 0;
uint8_t textAlignH = 0;
uint8_t textAlignV = 0;
uint8_t currentFont = 0;
int16_t textAccentColor = 2;
int16_t textBackColor = -1;
bool clipText = false;
int16_t fittedTextWidth = 0;
TileImage* panelTile = nullptr;
TileImage* frameTile = nullptr;

uint16_t TileWidth(const TileImage* image) {
  return ReadU16(image);
}
uint16_t TileHeight(const TileImage* image) {
  return ReadU16(image + 2);
}

}  // namespace hullcat
