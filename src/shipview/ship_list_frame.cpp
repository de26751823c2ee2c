#include "shipview/ship_list_frame.h"

#include "graphics/draw_state.h"
#include "graphics/drawing.h"
#include "graphics/frames.h"
#include "graphics/text.h"
#include "shipview/detail_panel.h"

namespace hullcat {

namespace {

constexpr uint8_t kTitleColor = 15;
constexpr int16_t kTitleAccent = 2;

struct Box {
  int left, top, right, bottom;
};

constexpr Box kListFrame = {15, 49, 281, 370};
// The name, the figures and functions, and the costs and races.
constexpr Box kPanelFrames[] = {{287, 15, 625, 44}, {287, 49, 625, 286}, {287, 291, 625, 465}};
constexpr Box kPictureFrame = {kDetailPictureX - 1, kDetailPictureY - 1, kDetailPictureRight + 1,
                               kDetailPictureBottom + 1};

}  // namespace

void DrawShipListFrame(const std::string& title) {
  DrawPanel(0, 0, 639, 479);
  pen.textAlignH = 0;
  pen.textAlignV = 0;
  pen.currentFont = kDefaultFont;
  pen.drawColor = kTitleColor;
  pen.textAccentColor = kTitleAccent;
  OutTextXY(15, 15, title);
  DrawSunkenFrame(kListFrame.left, kListFrame.top, kListFrame.right, kListFrame.bottom);
  for (const Box& b : kPanelFrames)
    DrawSunkenFrame(b.left, b.top, b.right, b.bottom);
  // Over a background tile the panel's parts get the panel colour; without one the
  // panel is of that colour already.
  if (drawing.panelTile != nullptr) {
    for (const Box& b : kPanelFrames)
      FillRect(b.left + 1, b.top + 1, b.right - 1, b.bottom - 1, kPanelColor);
  }
  DrawSunkenFrame(kPictureFrame.left, kPictureFrame.top, kPictureFrame.right, kPictureFrame.bottom);
}

}  // namespace hullcat
