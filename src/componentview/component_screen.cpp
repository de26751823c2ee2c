#include "componentview/component_screen.h"

#include "componentview/component_details.h"
#include "componentview/component_table.h"
#include "graphics/draw_state.h"
#include "graphics/drawing.h"
#include "graphics/frames.h"
#include "graphics/text.h"

namespace hullcat {

namespace {

constexpr uint8_t kTitleColor = 15;
constexpr int16_t kTitleAccent = 2;
constexpr int kTitleX = 15, kTitleY = 15;

// The list's frame holds the heading strip and the rows; its bottom line is the
// row below the last one, as around the ship list.
constexpr ScreenBox kListFrame = {kComponentHeadingStrip.left - 1, kComponentHeadingStrip.top - 1,
                                  kComponentListBox.right + 1, kComponentListBox.bottom};

void DrawFrameAround(const ScreenBox& inside) {
  DrawSunkenFrame(inside.left - 1, inside.top - 1, inside.right + 1, inside.bottom + 1);
}

}  // namespace

void DrawComponentScreenFrame(int kind) {
  DrawPanel(0, 0, 639, 479);
  pen.textAlignH = 0;
  pen.textAlignV = 0;
  pen.currentFont = kDefaultFont;
  pen.drawColor = kTitleColor;
  pen.textAccentColor = kTitleAccent;
  OutTextXY(kTitleX, kTitleY, ComponentListTitle(kind));
  DrawSunkenFrame(kListFrame.left, kListFrame.top, kListFrame.right, kListFrame.bottom);
  DrawFrameAround(kComponentNameBox);
  DrawFrameAround(kComponentFiguresBox);
  // Over a background tile the panel's parts get the panel colour; without one the
  // screen's panel is of that colour already.
  if (drawing.panelTile != nullptr) {
    for (const ScreenBox& b : {kComponentNameBox, kComponentFiguresBox})
      FillRect(b.left, b.top, b.right, b.bottom, kComponentPanelColor);
  }
  DrawComponentHeadings(kind);
  pen.textAccentColor = kTitleAccent;
}

}  // namespace hullcat
