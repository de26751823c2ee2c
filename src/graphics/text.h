// The font slots and the text operations every screen uses: drawing with the
// current font and alignment, measuring, fitting text into a width, text fields
// that clear their unused part, and the choice of the special-sign strings.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "graphics/bitmap_font.h"

namespace hullcat {

constexpr int kFontSlots = 16;
// The program's fonts: slot 0 the default font, 1 fixed cells, 2 hints, 3 lists.
constexpr uint8_t kDefaultFont = 0;
constexpr uint8_t kFixedFont = 1;
constexpr uint8_t kHintFont = 2;
constexpr uint8_t kListFont = 3;

extern BitmapFont* fontTable[kFontSlots];

// Disposes the font in the slot (if any) and stores the new one; a new font
// becomes the current one.
void InstallFont(uint8_t slot, BitmapFont* font);
// Disposes every installed font.
void ClearFonts();

// With the current font and alignment; nothing without a current font.
void OutTextXY(int x, int y, std::string_view text);
// Of the current font; 0 without one.
int TextWidth(std::string_view text);
int TextHeight(std::string_view text);
// Drops characters from the end until the text fits `maxWidth`, then draws it;
// `fittedTextWidth` := the width drawn.
void DrawTextFitted(int x, int y, int maxWidth, std::string_view text);
// Fits and draws like DrawTextFitted, then fills the unused part of the field with
// `pen.textBackColor` (when it is not negative); `fittedTextWidth` := where that part
// starts.
void DrawTextField(int x, int y, int width, std::string_view text);
// A text field of the formatted number followed by `suffix`.
void DrawNumberField(int x, int y, int width, int32_t value, std::string_view suffix);

// Special-sign strings: multiplication, approximation and comparison signs, as the
// fonts' own glyphs or in plain ASCII.
extern std::string timesText;
extern char timesChar;
extern std::string approxText;
extern std::string geText;
extern std::string leText;
// Sets them from `glyphMode` and the fonts in slots 0, 2 and 3.
void ChooseGlyphStrings();

}  // namespace hullcat
