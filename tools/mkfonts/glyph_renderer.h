// Renders characters of FreeType faces into glyph cells of one font: a fixed
// height, the baseline at a fixed row, the cell as wide as the character's advance
// (widened where the ink reaches outside it, or a fixed width for cell fonts).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace hullcat::tools {

// Coverage of every pixel of a cell, 0 (empty) to 255 (fully covered).
struct GlyphCell {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> coverage;  // width * height, row by row
  uint8_t at(int x, int y) const { return coverage[static_cast<size_t>(y) * width + x]; }
};

struct CellLayout {
  int height = 0;           // rows of every cell
  int baseline = 0;         // row of the baseline, counted from the top
  int fixedWidth = 0;       // cells of this width (0: proportional)
  bool monochrome = false;  // hinted one-bit rendering instead of anti-aliased
};

class GlyphRenderer {
 public:
  GlyphRenderer();
  ~GlyphRenderer();
  GlyphRenderer(const GlyphRenderer&) = delete;
  GlyphRenderer& operator=(const GlyphRenderer&) = delete;

  // Adds a face at a pixel size; characters are taken from the first face that has
  // them. False (with `error`) when the file cannot be read.
  bool AddFace(const std::string& path, int pixelSize, std::string& error);
  // The ascent and descent in whole pixels of the first face.
  int Ascent() const;
  int Descent() const;

  // Renders a character; false when no face has it.
  bool Render(char32_t character, const CellLayout& layout, GlyphCell& cell);

 private:
  FT_Library library_ = nullptr;
  std::vector<FT_Face> faces_;
};

}  // namespace hullcat::tools
