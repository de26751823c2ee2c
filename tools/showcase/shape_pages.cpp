// Specimen page of the composite shapes: raised and sunken frames, panels, window
// frames with titles and each client fill, a hint bubble, checker and pattern fills
// and thick lines.
#include "graphics/draw_state.h"
#include "graphics/drawing.h"
#include "graphics/frames.h"
#include "graphics/hint.h"
#include "graphics/text.h"
#include "showcase/page_registry.h"

namespace hullcat::specimen {
namespace {

constexpr uint8_t kChecker = 0x9F;  // white and yellow
constexpr uint8_t kDiagonal[8] = {0x88, 0x44, 0x22, 0x11, 0x88, 0x44, 0x22, 0x11};

// Leaves the hint font, colour 15 and left/top alignment in the pen, so drawing after a caption
// must choose its own font and colour.
void Caption(int x, int y, const char* text) {
  pen.currentFont = kHintFont;
  pen.drawColor = 15;
  pen.textAlignH = pen.textAlignV = 0;
  OutTextXY(x, y, text);
}

void Shapes() {
  ClearScreen(1);
  pen.textBackColor = kNoTextBackground;
  DrawWindowFrame(10, 10, 300, 200, "Window frame, client colour 2", 81, 2);
  DrawWindowFrame(320, 10, 630, 200, "Client tiled light (256)", 100, kClientTiledLight);
  DrawWindowFrame(10, 210, 200, 330, "Tiled dark (257)", 81, kClientTiledDark);

  DrawPanel(215, 215, 415, 325);
  // Set again here because the text below should not depend on the font the frames and panel leave
  // selected.
  pen.currentFont = kDefaultFont;
  pen.textAlignH = 0;
  pen.drawColor = 15;
  OutTextXY(225, 225, "DrawPanel inside");
  DrawRaisedFrame(225, 255, 305, 285);
  DrawSunkenFrame(315, 255, 405, 285);
  Caption(230, 290, "raised");
  Caption(320, 290, "sunken");

  FillRect(430, 215, 530, 265, kChecker);
  Caption(432, 268, "FillRect 9Fh");
  FillRect(540, 215, 630, 265, 0x16);
  Caption(542, 268, "FillRect 16h");
  SetFillPattern(kDiagonal);
  pen.drawColor = 9;
  FillRectPattern(430, 285, 530, 325, 0);
  // The red must go down first to show between the pattern's pixels. The 9 passed next equals the
  // pen colour, unlike the 0 above, which gives the pattern a background.
  FillRect(540, 285, 630, 325, 4);
  FillRectPattern(540, 285, 630, 325, 9);  // clear bits keep the red
  // The fill pattern outlasts the page, so the solid one is put back for whatever draws next.
  SetFillPattern(kSolidPattern);
  Caption(432, 327, "pattern, back 0");
  Caption(542, 327, "pattern, no back");

  pen.drawColor = 15;
  pen.lineWidth = 3;
  HLine(20, 360, 300);
  VLine(20, 370, 460);
  pen.lineWidth = 2;
  pen.linePattern = 0xCC;
  HLine(40, 380, 300);
  // Pattern and width return to a plain one-pixel line before the hints and later pages draw with
  // the same pen.
  pen.linePattern = 0xFF;
  pen.lineWidth = 1;
  Caption(40, 390, "lines: width 3, width 2 with pattern CCh");

  ShowHint(360, 360, "A hint bubble in the hint font: Shows the hull functions");
  ShowHint(560, 400, "Near the right edge it is moved left");
  pen.currentFont = kDefaultFont;
}

HULLCAT_SPECIMEN_PAGE("shapes", Shapes, 2);

}  // namespace
}  // namespace hullcat::specimen
