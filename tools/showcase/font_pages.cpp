// Specimen pages of the fonts: every glyph of every font, and sample texts with each
// alignment, with background boxes, fitted and field texts and the special signs.
#include <string>

#include "graphics/draw_state.h"
#include "graphics/drawing.h"
#include "graphics/frames.h"
#include "graphics/graphics_state.h"
#include "graphics/text.h"
#include "showcase/page_registry.h"

namespace hullcat::specimen {
namespace {

// Sixteen columns of 36 pixels from x 40 end at 616, and sixteen rows of 26 from y 44 end at 460,
// so the grid fits on 640 x 480 with space at the left and top for the hex labels.
constexpr int kGridLeft = 40;
constexpr int kGridTop = 44;
constexpr int kCellWidth = 36;
constexpr int kCellHeight = 26;
constexpr char kHex[] = "0123456789ABCDEF";

// Leaves its font and colour set in the pen. Alignment, accent and background are taken as the
// caller left them, so they must be set before the call.
void Label(int x, int y, uint8_t font, uint8_t color, const std::string& text) {
  pen.currentFont = font;
  pen.drawColor = color;
  OutTextXY(x, y, text);
}

// The pages share one pen and ClearScreen sets only its write mode, so the text settings are set
// here before the first label rather than taken over from the previous page.
void DrawGlyphGrid(uint8_t slot) {
  ClearScreen(1);
  pen.textBackColor = kNoTextBackground;
  pen.textAccentColor = kDefaultAccentColor;
  pen.textAlignH = 0;
  pen.textAlignV = 0;
  Label(8, 8, kDefaultFont, 15,
        "Font " + std::to_string(slot) + ": every glyph, colour 15, accent 2");
  // Index i labels both a column, centred on the cell, and a row, right-aligned to end 4 pixels
  // before the grid. A glyph's code is its row digit followed by its column digit: row 4_, column
  // _1 is 41h.
  for (int i = 0; i < 16; ++i) {
    pen.textAlignH = 1;
    Label(kGridLeft + i * kCellWidth + kCellWidth / 2, kGridTop - 12, kHintFont, 9,
          std::string("_") + kHex[i]);
    pen.textAlignH = 2;
    Label(kGridLeft - 4, kGridTop + i * kCellHeight + 8, kHintFont, 9,
          std::string(1, kHex[i]) + "_");
  }
  pen.drawColor = 8;
  // Runs to 16 inclusive, because sixteen cells need seventeen lines to be closed on both sides.
  for (int i = 0; i <= 16; ++i) {
    HLine(kGridLeft, kGridTop + i * kCellHeight, kGridLeft + 16 * kCellWidth);
    VLine(kGridLeft + i * kCellWidth, kGridTop, kGridTop + 16 * kCellHeight);
  }
  // Chosen only after the labels, since Label has just put kHintFont in the pen.
  pen.currentFont = slot;
  pen.textAlignH = 1;
  pen.drawColor = 15;
  // Code 65 (41h) falls in column 1, row 4: x is 40 + 36 + 18 = 94, the middle of the cell, and y
  // is 44 + 104 + 2 = 150.
  for (int code = 0; code < 256; ++code) {
    const int x = kGridLeft + (code % 16) * kCellWidth + kCellWidth / 2;
    const int y = kGridTop + (code / 16) * kCellHeight + 2;
    // The count constructor keeps code 0 as a string of length one; built from a C string it would
    // be empty.
    OutTextXY(x, y, std::string(1, static_cast<char>(code)));
  }
  pen.textAlignH = 0;
  pen.currentFont = kDefaultFont;
}

// A PageFunction takes no arguments, so each font slot needs its own wrapper.
void Glyphs0() {
  DrawGlyphGrid(0);
}
void Glyphs1() {
  DrawGlyphGrid(1);
}
void Glyphs2() {
  DrawGlyphGrid(2);
}
void Glyphs3() {
  DrawGlyphGrid(3);
}
void Glyphs4() {
  DrawGlyphGrid(4);
}

void Cross(int x, int y) {
  pen.drawColor = 4;
  HLine(x - 4, y, x + 4);
  VLine(x, y - 4, y + 4);
}

// The loop indices are themselves the values put in textAlignH and textAlignV, so the order of
// names and vnames must match the alignment codes 0, 1 and 2.
void Alignments() {
  ClearScreen(1);
  pen.textAccentColor = kDefaultAccentColor;
  pen.textBackColor = kNoTextBackground;
  pen.textAlignH = pen.textAlignV = 0;
  Label(8, 8, kDefaultFont, 15, "Alignment: the red cross is the given point");
  const char* names[3] = {"left", "centre", "right"};
  const char* vnames[3] = {"top", "middle", "bottom"};
  for (int v = 0; v < 3; ++v) {
    for (int h = 0; h < 3; ++h) {
      const int x = 110 + h * 210;
      const int y = 60 + v * 40;
      // Cross changes the draw colour to 4; Label sets its own colour afterwards and draws the
      // text over the cross.
      Cross(x, y);
      pen.textAlignH = static_cast<uint8_t>(h);
      pen.textAlignV = static_cast<uint8_t>(v);
      Label(x, y, kDefaultFont, 15, std::string(names[h]) + "/" + vnames[v]);
    }
  }
  pen.textAlignH = pen.textAlignV = 0;

  // Each font on the panels it is used on.
  struct Sample {
    uint8_t font;
    uint8_t color, back, accent;
    const char* text;
  };
  const Sample samples[] = {
      {0, 15, 1, 2, "Font 0 - OK  Cancel  Help  Race: The Solmere Accord"},
      {0, 0, 2, 1, "Font 0 - dark on light: Select the race, press Enter"},
      {3, 15, 0, 2, "Font 3 - 12 The Gryndal  Mass 1,234 kt  Crew 430"},
      {3, 0, 2, 1, "Font 3 - Gravitonic accelerator, Cloaking device"},
      {3, 9, 1, 2, "Font 3 - Search: MEDIUM DEEP SPACE FREIGHTER_"},
      {2, 0, 9, 2, "Font 2 - Hint: Shows the functions of this hull (F1)"},
      {1, 15, 0, 2, "Font 1 - 0123456789 ABCDEFGH abcdefgh The text viewer."},
      {4, 15, 1, 2, "Font 4 - Hullcat Ship List"},
  };
  int y = 180;
  for (const Sample& s : samples) {
    // Label would set the font too, but TextHeight needs it earlier to size the box. Each box
    // covers y - 2 to y + h + 1 and the next starts at y + h + 6, which leaves four rows between
    // them.
    pen.currentFont = s.font;
    const int h = TextHeight("Tp");
    FillRect(8, y - 2, 631, y + h + 1, s.back);
    pen.textAccentColor = s.accent;
    Label(14, y, s.font, s.color, s.text);
    y += h + 8;
  }

  // Special signs, fitted and field text with background.
  pen.currentFont = kListFont;
  pen.textAccentColor = kDefaultAccentColor;
  pen.drawColor = 15;
  OutTextXY(14, 412,
            "12" + graphics.timesText + "Helix Cannon  " + graphics.approxText +
                "1,000 kt  speed " + graphics.geText + " 9  " + graphics.leText + " 3   90" +
                std::string(1, static_cast<char>(0xF8)) + "  " +
                std::string(1, static_cast<char>(0xDE)) + " Cloaking  " +
                std::string(1, static_cast<char>(0x1E)) + std::string(1, static_cast<char>(0x1F)));
  pen.drawColor = 8;
  // The frame lies just outside the fitted text: 100 pixels from x 14 end at 113, between the
  // borders at 13 and 114.
  DrawRect(13, 435, 114, 452);
  pen.textBackColor = 6;
  pen.drawColor = 15;
  DrawTextFitted(14, 436, 100, "Fitted into 100 pixels and cut");
  pen.textAlignH = 2;
  DrawNumberField(630, 436, 150, 1234567, " kt");
  pen.textAlignH = 0;
  DrawTextField(300, 436, 150, "Field with back 6");
  pen.textBackColor = kNoTextBackground;
  pen.currentFont = kDefaultFont;
}

// The macro builds its variable name from the line number, so two registrations cannot stand on
// one line. The 2 asks for a doubled copy beside the normal picture.
HULLCAT_SPECIMEN_PAGE("glyphs-font0", Glyphs0, 2);
HULLCAT_SPECIMEN_PAGE("glyphs-font1", Glyphs1, 2);
HULLCAT_SPECIMEN_PAGE("glyphs-font2", Glyphs2, 2);
HULLCAT_SPECIMEN_PAGE("glyphs-font3", Glyphs3, 2);
HULLCAT_SPECIMEN_PAGE("glyphs-font4", Glyphs4, 2);
HULLCAT_SPECIMEN_PAGE("text-samples", Alignments, 2);

}  // namespace
}  // namespace hullcat::specimen
