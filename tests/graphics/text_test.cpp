/*
 * Draws and measures text with small block fonts on a SmallScreen, then checks which columns, rows
 * and colours were touched. Fonts sit in numbered slots; the global pen holds the current slot,
 * the alignment and the colours, and drawing.fittedTextWidth carries a result back from the fitted
 * and field calls. Each test creates its screen before installing fonts, and tests that change the
 * alignment or glyph mode put it back because that state is shared.
 */
#include "graphics/text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "graphics/display_settings.h"
#include "graphics/draw_state.h"
#include "graphics/graphics_state.h"
#include "graphics/text_trace.h"
#include "graphics/viewport.h"
#include "support/scratch_dir.h"
#include "support/small_screen.h"
#include "support/test_font.h"

namespace hullcat {
namespace {

using test::SmallScreen;

// Every glyph 4 wide and 2 high, filled; '.' is 1 wide and empty.
BitmapFont* BlockFont(uint8_t noSpecialGlyphs = 0) {
  // Solid glyphs make the number of lit columns equal to the text width, so "AB" lights exactly 8.
  test::TestFontDesign design;
  design.height = 2;
  design.noSpecialGlyphs = noSpecialGlyphs;
  for (char c : std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZpx0123456789,")) {
    design.glyphs[static_cast<uint8_t>(c)] = {{"####", "####"}};
  }
  design.glyphs['.'] = {{".", "."}};
  return test::LoadTestFont(test::MakeTestFont(design));
}

TEST(Text, AlignmentMovesTheTextByItsWidthAndHeight) {
  struct Case {
    uint8_t h, v;
    int firstColumn, firstRow;
  };
  // "AB" is 8 wide and 2 high, drawn at (20, 10).
  for (const Case& c : std::vector<Case>{
           {0, 0, 20, 10}, {1, 0, 16, 10}, {2, 0, 12, 10}, {2, 1, 12, 9}, {0, 2, 20, 8}}) {
    SmallScreen screen(40, 20);
    InstallFont(0, BlockFont());
    pen.textAlignH = c.h;
    pen.textAlignV = c.v;
    OutTextXY(20, 10, "AB");
    // Alignment 0 starts at the given point, 1 moves back by half the size and 2 by all of it: 20
    // - 8 / 2 = 16 and 20 - 8 = 12 across, 10 - 1 = 9 and 10 - 2 = 8 down.
    EXPECT_EQ(screen.ColumnsUsed().front(), c.firstColumn) << int(c.h) << "," << int(c.v);
    EXPECT_EQ(screen.RowsUsed().front(), c.firstRow) << int(c.h) << "," << int(c.v);
    pen.textAlignH = pen.textAlignV = 0;
  }
}

TEST(Text, NoCurrentFontMeasuresNothingAndDrawsNothing) {
  SmallScreen screen(8, 4);
  pen.currentFont = 7;
  EXPECT_EQ(TextWidth("AB"), 0);
  EXPECT_EQ(TextHeight("AB"), 0);
  OutTextXY(0, 0, "AB");
  EXPECT_TRUE(screen.RowsUsed().empty());
}

TEST(Text, InstallFontReplacesTheSlotAndMakesItCurrent) {
  SmallScreen screen(8, 4);
  InstallFont(3, BlockFont());
  EXPECT_EQ(pen.currentFont, 3);
  InstallFont(3, BlockFont());  // the first one is disposed (ASan checks the leak)
  // Installing a null font must not make its slot current, so the measurement below still uses
  // slot 3: 4 + 1 = 5.
  InstallFont(5, nullptr);
  EXPECT_EQ(pen.currentFont, 3);
  EXPECT_EQ(TextWidth("A."), 5);
}

TEST(Text, FittedTextDropsCharactersFromTheEnd) {
  struct Case {
    int maxWidth;
    int fitted;
  };
  // An exact fit keeps all three letters, one pixel less drops the C, and a width below one glyph
  // draws nothing. Spare room does not widen the result.
  for (const Case& c : std::vector<Case>{{12, 12}, {11, 8}, {3, 0}, {100, 12}}) {
    SmallScreen screen(40, 2);
    InstallFont(0, BlockFont());
    // A value no fit can produce, so that an expected 0 proves the call has written its result.
    drawing.fittedTextWidth = -1;
    DrawTextFitted(0, 0, c.maxWidth, "ABC");
    EXPECT_EQ(drawing.fittedTextWidth, c.fitted) << c.maxWidth;
    const std::vector<int> columns = screen.ColumnsUsed();
    EXPECT_EQ(static_cast<int>(columns.size()), c.fitted) << c.maxWidth;
  }
}

TEST(Text, TextFieldClearsTheRestOfTheField) {
  struct Case {
    uint8_t alignH;
    int x, width;
    int blankFrom, blankTo;
  };
  // "ABCDEFGHIJ" is 40 wide.
  for (const Case& c : std::vector<Case>{{2, 300, 100, 200, 259}, {0, 10, 100, 50, 110}}) {
    SmallScreen screen(320, 4);
    screen.Fill(7);
    InstallFont(0, BlockFont());
    pen.textAlignH = c.alignH;
    pen.textBackColor = 6;
    pen.drawColor = 15;
    DrawTextField(c.x, 0, c.width, "ABCDEFGHIJ");
    // After a field call this holds the column where the clearing starts, not a width: 10 + 40 =
    // 50 on the left, 300 - 100 = 200 on the right.
    EXPECT_EQ(drawing.fittedTextWidth, c.blankFrom) << int(c.alignH);
    EXPECT_EQ(screen.at(c.blankFrom - 1, 0), c.alignH == 0 ? 15 : 7);
    EXPECT_EQ(screen.at(c.blankFrom, 0), 6);
    EXPECT_EQ(screen.at(c.blankTo, 1), 6);
    EXPECT_EQ(screen.at(c.blankTo + 1, 0), c.alignH == 0 ? 7 : 15);
    EXPECT_EQ(screen.at(c.blankFrom, 2), 7) << "the clear box is as high as the font";
    // Clearing uses textBackColor but must leave the caller's drawing colour as it was.
    EXPECT_EQ(pen.drawColor, 15);
    pen.textAlignH = 0;
  }
}

TEST(Text, NumberFieldFormatsTheNumber) {
  SmallScreen screen(100, 2);
  InstallFont(0, BlockFont());
  DrawNumberField(0, 0, 99, 1234, "x");
  EXPECT_EQ(drawing.fittedTextWidth, 4 * 6);  // "1,234x"
}

TEST(Text, GlyphStringsFollowTheModeAndTheFonts) {
  struct Case {
    uint8_t mode;
    int flaggedSlot;  // -1: none
    bool special;
  };
  // Mode 0 gives plain characters and mode 1 special ones whatever the fonts say. Mode 2 gives
  // special ones unless the font in slot 0, 2 or 3 carries the flag; slot 1 has no say.
  const std::vector<Case> cases = {
      {0, -1, false}, {1, -1, true}, {1, 0, true},  {2, -1, true},
      {2, 1, true},   {2, 0, false}, {2, 2, false}, {2, 3, false},
  };
  for (const Case& c : cases) {
    SmallScreen screen(8, 2);
    for (uint8_t slot = 0; slot < 4; ++slot)
      InstallFont(slot, BlockFont(slot == c.flaggedSlot));
    displaySettings.glyphMode = c.mode;
    ChooseGlyphStrings();
    // The cast matters where char is signed: there the stored character is negative and would
    // never equal the int 0x9F.
    const bool special = graphics.timesChar == static_cast<char>(0x9F);
    EXPECT_EQ(special, c.special) << int(c.mode) << " flag in slot " << c.flaggedSlot;
    EXPECT_EQ(graphics.geText, special ? std::string(1, static_cast<char>(0xF2)) : ">=");
    EXPECT_EQ(graphics.timesText, special ? std::string(" \x9F ") : " x ");
  }
  // Brings back mode 2 and rebuilds the strings, which do not follow the setting by themselves.
  displaySettings.glyphMode = 2;
  ChooseGlyphStrings();
}

TEST(Text, TraceRecordsWhatIsDrawnWhere) {
  test::ScratchDir dir;
  const std::string file = dir.File("trace.txt");
  SetTextTraceFile(file);
  {
    SmallScreen screen(64, 4);
    InstallFont(2, BlockFont());
    SetOrigin(10, 1);
    pen.textAlignH = 2;
    pen.drawColor = 9;
    OutTextXY(30, 0, "AB");
    OutTextXY(30, 0, "");
    pen.textAlignH = 0;
    OutTextXY(0, 0, std::string("A") + static_cast<char>(0xF8));
  }
  // Ends the trace before the file is read back.
  SetTextTraceFile(std::nullopt);
  std::ifstream in(file);
  std::stringstream lines;
  lines << in.rdbuf();
  // Fields are x, y, font slot, colour and text, in surface coordinates after alignment: 10 + 30 -
  // 8 = 32. The empty string leaves no line, and character 0xF8 is written as a UTF-8 degree sign.
  EXPECT_EQ(lines.str(), "32 1 2 9 AB\n10 1 2 9 A\u00B0\n");
}

}  // namespace
}  // namespace hullcat
