/*
 * Draws characters with FreeType and copies their bitmaps into cells of one font's height. Faces
 * are added in order of preference: the first gives the ascent and descent, and Render searches
 * them in turn for a character. The renderer owns the library and its faces. A face's glyph slot
 * is reused by the next load, so Render copies the pixels into the caller's cell before it
 * returns.
 */
#include "mkfonts/glyph_renderer.h"

#include <algorithm>
#include <cstddef>

namespace hullcat::tools {

namespace {

constexpr int kFullCoverage = 255;

int Pixels26Dot6Ceil(FT_Pos v) {
  // FreeType measures in 64ths of a pixel: 705, just over 11 pixels, gives 12.
  return static_cast<int>((v + 63) >> 6);
}
int Pixels26Dot6Round(FT_Pos v) {
  // Halves go up: 416 (6.5 pixels) gives 7, 415 gives 6.
  return static_cast<int>((v + 32) >> 6);
}

}  // namespace

GlyphRenderer::GlyphRenderer() {
  FT_Init_FreeType(&library_);
}

GlyphRenderer::~GlyphRenderer() {
  // Faces belong to the library, so they are released before it.
  for (FT_Face face : faces_)
    FT_Done_Face(face);
  if (library_ != nullptr) FT_Done_FreeType(library_);
}

bool GlyphRenderer::AddFace(const std::string& path, int pixelSize, std::string& error) {
  FT_Face face = nullptr;
  if (library_ == nullptr || FT_New_Face(library_, path.c_str(), 0, &face) != 0) {
    error = "cannot read the font " + path;
    return false;
  }
  if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
    error = "no size " + std::to_string(pixelSize) + " in " + path;
    FT_Done_Face(face);
    return false;
  }
  faces_.push_back(face);
  return true;
}

int GlyphRenderer::Ascent() const {
  return faces_.empty() ? 0 : Pixels26Dot6Ceil(faces_.front()->size->metrics.ascender);
}

int GlyphRenderer::Descent() const {
  // FreeType gives the descender as negative below the baseline, hence the sign.
  return faces_.empty() ? 0 : Pixels26Dot6Ceil(-faces_.front()->size->metrics.descender);
}

bool GlyphRenderer::Render(char32_t character, const CellLayout& layout, GlyphCell& cell) {
  FT_Face face = nullptr;
  FT_UInt index = 0;
  for (FT_Face candidate : faces_) {
    // Index 0 means that the face lacks the character, so the next face is tried.
    index = FT_Get_Char_Index(candidate, character);
    if (index != 0) {
      face = candidate;
      break;
    }
  }
  if (face == nullptr) return false;
  const FT_Int32 loadFlags = layout.monochrome ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_NORMAL;
  if (FT_Load_Glyph(face, index, loadFlags) != 0) return false;
  FT_GlyphSlot slot = face->glyph;
  if (slot->format != FT_GLYPH_FORMAT_BITMAP &&
      FT_Render_Glyph(slot, layout.monochrome ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL) != 0) {
    return false;
  }
  const FT_Bitmap& bitmap = slot->bitmap;
  const int advance = Pixels26Dot6Round(slot->advance.x);
  const int inkLeft = slot->bitmap_left;
  const int inkRight = inkLeft + static_cast<int>(bitmap.width);

  int shift = 0;
  if (layout.fixedWidth > 0) {
    cell.width = layout.fixedWidth;
  } else {
    // Ink left of the pen or right of the advance widens the cell, so nothing is cut.
    shift = bitmap.width > 0 ? std::max(0, -inkLeft) : 0;
    // Ink from -1 to 7 with an advance of 7 is shifted by 1 and gives a width of 8.
    cell.width = std::max(advance, bitmap.width > 0 ? inkRight : 0) + shift;
  }
  cell.height = layout.height;
  cell.coverage.assign(static_cast<size_t>(cell.width) * cell.height, 0);

  // bitmap_top counts upwards from the baseline: baseline 12 and top 9 put the first bitmap row at
  // row 3. Rows and columns outside the cell are dropped below.
  const int top = layout.baseline - slot->bitmap_top;
  for (unsigned row = 0; row < bitmap.rows; ++row) {
    const int y = top + static_cast<int>(row);
    if (y < 0 || y >= cell.height) continue;
    const unsigned char* line = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
    for (unsigned col = 0; col < bitmap.width; ++col) {
      const int x = inkLeft + shift + static_cast<int>(col);
      if (x < 0 || x >= cell.width) continue;
      int value = 0;
      if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
        value = (line[col / 8] & (0x80 >> (col % 8))) ? kFullCoverage : 0;
      } else if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
        // Scales the grey levels to 0..255; with 256 levels the value stays as it is.
        value = line[col] * kFullCoverage / std::max(1, bitmap.num_grays - 1);
      }
      cell.coverage[static_cast<size_t>(y) * cell.width + x] = static_cast<uint8_t>(value);
    }
  }
  return true;
}

}  // namespace hullcat::tools
