/*
 * Draws one line of text into a coverage mask with FreeType. The glyphs are loaded twice, first to
 * add up their advances for the mask's width, then to copy their bitmaps along a moving pen.
 */
#include "art/lettering.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

namespace hullcat::art {

Mask RenderText(const std::string& fontPath, int pixelHeight, const std::string& text,
                int extraSpacing) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) return {};
  FT_Face face = nullptr;
  if (FT_New_Face(library, fontPath.c_str(), 0, &face) != 0) {
    FT_Done_FreeType(library);
    return {};
  }
  FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelHeight));
  // FreeType gives these in 1/64 pixel, hence the shift by 6; the descender is negative below the
  // baseline.
  const int ascent = static_cast<int>(face->size->metrics.ascender >> 6);
  const int descent = static_cast<int>(-(face->size->metrics.descender >> 6));
  // First pass: the width.
  int width = 0;
  for (unsigned char c : text) {
    if (FT_Load_Char(face, c, FT_LOAD_DEFAULT) != 0) continue;
    width += static_cast<int>(face->glyph->advance.x >> 6) + extraSpacing;
  }
  // Empty text still gives a mask one pixel wide.
  Mask mask(std::max(width, 1), ascent + descent);
  int penX = 0;
  for (unsigned char c : text) {
    if (FT_Load_Char(face, c, FT_LOAD_RENDER) != 0) continue;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    int left = penX + face->glyph->bitmap_left;
    int top = ascent - face->glyph->bitmap_top;
    for (unsigned row = 0; row < bitmap.rows; ++row) {
      for (unsigned col = 0; col < bitmap.width; ++col) {
        int x = left + static_cast<int>(col), y = top + static_cast<int>(row);
        if (x < 0 || y < 0 || x >= mask.width || y >= mask.height) continue;
        float v = bitmap.buffer[row * bitmap.pitch + col] / 255.0f;
        // The larger value is kept, so that a glyph box overlapping its neighbour does not erase
        // it.
        mask.ref(x, y) = std::max(mask.ref(x, y), v);
      }
    }
    penX += static_cast<int>(face->glyph->advance.x >> 6) + extraSpacing;
  }
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  return mask;
}

}  // namespace hullcat::art
