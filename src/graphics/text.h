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

// The fonts themselves sit in graphics.fontTable (graphics_state.h).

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
// `drawing.fittedTextWidth` := the width drawn.
void DrawTextFitted(int x, int y, int maxWidth, std::string_view text);
// Fits and draws like DrawTextFitted, then fills the unused part of the field with
// `pen.textBackColor` (when it is not negative); `drawing.fittedTextWidth` := where that part
// starts.
void DrawTextField(int x, int y, int width, std::string_view text);
// A text field of the formatted number followed by `suffix`.
void DrawNumberField(int x, int y, int width, int32_t value, std::string_view suffix);

// Sets the special-sign strings of graphics_state.h (graphics.timesText and the
// others) from the glyph mode and the fonts in slots 0, 2 and 3.
void ChooseGlyphStrings();

}  // namespace hullcat
