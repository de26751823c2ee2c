/*
 * Draws and measures text with the font in the pen's current slot. Fitting, fields and numbers
 * build on each other and end in OutTextXY, which applies the alignment, writes the trace and
 * hands the text to the font. The font table owns its fonts, and installing or clearing deletes
 * what a slot held. The sign strings depend on the fonts in the table, so they have to be chosen
 * again after those fonts change.
 */
#include "graphics/text.h"

#include "graphics/display_settings.h"
#include "graphics/draw_state.h"
#include "graphics/drawing.h"
#include "graphics/graphics_state.h"
#include "graphics/pen_guard.h"
#include "graphics/text_trace.h"
#include "util/strings.h"

namespace hullcat {

namespace {

constexpr char kTimesGlyph = static_cast<char>(0x9F);
constexpr char kApproxGlyph = static_cast<char>(0xF7);
constexpr char kGeGlyph = static_cast<char>(0xF2);
constexpr char kLeGlyph = static_cast<char>(0xF3);

struct SignStrings {
  std::string times;
  char timesChar;
  std::string approx, ge, le;
};

const SignStrings& PlainSigns() {
  static const SignStrings signs{" x ", 'x', "~", ">=", "<="};
  return signs;
}

const SignStrings& SpecialSigns() {
  static const SignStrings signs{std::string({' ', kTimesGlyph, ' '}), kTimesGlyph,
                                 std::string(1, kApproxGlyph), std::string(1, kGeGlyph),
                                 std::string(1, kLeGlyph)};
  return signs;
}

enum GlyphMode : uint8_t { kGlyphsPlain = 0, kGlyphsSpecial = 1, kGlyphsAutomatic = 2 };

// Null for a slot number outside the table as well as for an empty slot. Callers test for it
// before they draw or measure.
BitmapFont* CurrentFont() {
  return pen.currentFont < kFontSlots ? graphics.fontTable[pen.currentFont] : nullptr;
}

// The whole string is measured again after each dropped character. The result is empty when not
// even the first character fits.
std::string FittingPrefix(int maxWidth, std::string_view text) {
  std::string fitted(text);
  while (!fitted.empty() && TextWidth(fitted) > maxWidth)
    fitted.pop_back();
  return fitted;
}

}  // namespace

// Takes over the font in every case, which is why a font for a slot out of range is deleted here.
// A null font empties the slot and leaves the current font number alone.
void InstallFont(uint8_t slot, BitmapFont* font) {
  if (slot >= kFontSlots) {
    delete font;
    return;
  }
  delete graphics.fontTable[slot];
  graphics.fontTable[slot] = font;
  if (font != nullptr) pen.currentFont = slot;
}

void ClearFonts() {
  for (BitmapFont*& font : graphics.fontTable) {
    delete font;
    font = nullptr;
  }
}

void OutTextXY(int x, int y, std::string_view text) {
  BitmapFont* font = CurrentFont();
  if (font == nullptr) return;
  int dx = 0, dy = 0;
  // Alignment 0 keeps x as the left edge, 1 centres on it and other values end the text there: a
  // 40 pixel text moves left by 0, 20 or 40. The vertical alignment works the same way.
  if (pen.textAlignH != 0) {
    dx = font->Width(text);
    if (pen.textAlignH == 1) dx /= 2;
  }
  if (pen.textAlignV != 0) {
    dy = font->Height(text);
    if (pen.textAlignV == 1) dy /= 2;
  }
  // The trace wants absolute coordinates, so the origin is added for it alone. Draw gets the
  // position without it.
  TraceText(x - dx + pen.originX, y - dy + pen.originY, pen.currentFont, pen.drawColor, text);
  font->Draw(x - dx, y - dy, text);
}

int TextWidth(std::string_view text) {
  BitmapFont* font = CurrentFont();
  return font != nullptr ? font->Width(text) : 0;
}

int TextHeight(std::string_view text) {
  BitmapFont* font = CurrentFont();
  return font != nullptr ? font->Height(text) : 0;
}

void DrawTextFitted(int x, int y, int maxWidth, std::string_view text) {
  const std::string fitted = FittingPrefix(maxWidth, text);
  drawing.fittedTextWidth = static_cast<int16_t>(TextWidth(fitted));
  OutTextXY(x, y, fitted);
}

void DrawTextField(int x, int y, int width, std::string_view text) {
  const std::string fitted = FittingPrefix(width, text);
  OutTextXY(x, y, fitted);
  const int w = TextWidth(fitted);
  int start, end;
  // Left-aligned at x = 10 with width 100 and a 30 pixel text, the fill runs from 40 to 110.
  // Right-aligned at x = 200 it runs from 100 to 169, in front of the text at 170 to 199.
  if (pen.textAlignH == 0) {
    start = x + w;
    end = x + width;
  } else {
    start = x - width;
    end = x - w - 1;
  }
  drawing.fittedTextWidth = static_cast<int16_t>(start);
  if (pen.textBackColor >= 0) {
    SetFillPattern(kSolidPattern);
    const PenGuard keep;
    pen.drawColor = static_cast<uint8_t>(pen.textBackColor & 0xFF);
    // The height comes from a fixed sample with a tall and a descending letter, so an empty text
    // still clears a full line.
    FillRectPattern(start, y, end, y + TextHeight("Tp") - 1, 0);
  }
}

void DrawNumberField(int x, int y, int width, int32_t value, std::string_view suffix) {
  DrawTextField(x, y, width, FormatNumber(value) + std::string(suffix));
}

// In automatic mode one loaded font that reports missing special glyphs is enough for the plain
// signs. Empty slots don't count, so with none of the three fonts loaded the special signs are
// chosen.
void ChooseGlyphStrings() {
  bool special = displaySettings.glyphMode == kGlyphsSpecial;
  if (displaySettings.glyphMode == kGlyphsAutomatic) {
    special = true;
    for (uint8_t slot : {kDefaultFont, kHintFont, kListFont}) {
      const BitmapFont* font = graphics.fontTable[slot];
      if (font != nullptr && font->data != nullptr && font->View().NoSpecialGlyphs() != 0) {
        special = false;
      }
    }
  }
  const SignStrings& signs = special ? SpecialSigns() : PlainSigns();
  graphics.timesText = signs.times;
  graphics.timesChar = signs.timesChar;
  graphics.approxText = signs.approx;
  graphics.geText = signs.ge;
  graphics.leText = signs.le;
}

}  // namespace hullcat
