#include "graphics/draw_state.h"

#include <cstring>

#include "util/bytes.h"

namespace hullcat {

GraphicsDriver* activeDriver = nullptr;
uint8_t drawColor = kDefaultDrawColor;
uint8_t writeMode = kWriteReplace;
uint8_t linePattern = kDefaultLinePattern;
uint8_t lineWidth = kDefaultLineWidth;
uint8_t fillPattern[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
static_assert(sizeof fillPattern == sizeof kSolidPattern);
int16_t originX = 0, originY = 0;
int16_t clipLeft = 0, clipTop = 0, clipRight = kDefaultClipRight, clipBottom = kDefaultClipBottom;
uint8_t pictureColorBase = 0;
uint8_t textAlignH = 0;
uint8_t textAlignV = 0;
uint8_t currentFont = 0;
int16_t textAccentColor = kDefaultAccentColor;
int16_t textBackColor = kNoTextBackground;
bool clipText = false;
int16_t fittedTextWidth = 0;
TileImage* panelTile = nullptr;
TileImage* frameTile = nullptr;

void ResetDrawSettings(int16_t clipRightEdge, int16_t clipBottomEdge) {
  drawColor = kDefaultDrawColor;
  writeMode = kWriteReplace;
  linePattern = kDefaultLinePattern;
  lineWidth = kDefaultLineWidth;
  std::memcpy(fillPattern, kSolidPattern, sizeof fillPattern);
  originX = originY = 0;
  clipLeft = clipTop = 0;
  clipRight = clipRightEdge;
  clipBottom = clipBottomEdge;
  textAlignH = textAlignV = 0;
  currentFont = 0;
  pictureColorBase = 0;
}

void ResetDrawState() {
  activeDriver = nullptr;
  ResetDrawSettings(kDefaultClipRight, kDefaultClipBottom);
  textAccentColor = kDefaultAccentColor;
  textBackColor = kNoTextBackground;
  clipText = false;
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
