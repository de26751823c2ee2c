/*
 * Holds a few hand-made glyph pictures and turns the one asked for into a coverage cell like those
 * of the renderer. DrawnGlyph finds a picture by font slot and character code, checks its row
 * count against the font's layout and maps its signs to coverage values. An empty result has two
 * meanings, told apart by whether an error text was set.
 */
#include "mkfonts/drawn_glyphs.h"

#include <vector>

namespace hullcat::tools {

namespace {

// Rows of the cell from its top: '#' a fully covered pixel (a glyph pixel), '+' a
// partly covered one (an accent pixel of an accent font), '.' an empty one.
struct Drawing {
  int slot;
  uint8_t code;
  int cellHeight;
  std::vector<const char*> rows;
};

constexpr uint8_t kFull = 255;
constexpr uint8_t kPartly = 112;  // between the accent and the glyph thresholds

const std::vector<Drawing>& Drawings() {
  static const std::vector<Drawing> drawings = {
      {2,
       '<',
       10,
       {"........", "........", "........", ".....+#.", "...+##+.", "..##+...", "...+##+.",
        ".....+#.", "........", "........"}},
      {2,
       '>',
       10,
       {"........", "........", "........", ".#+.....", ".+##+...", "...+##..", ".+##+...",
        ".#+.....", "........", "........"}},
      {3,
       '<',
       14,
       {".........", ".........", ".........", ".........", ".........", "......+#.", "....+##+.",
        "..+##+...", "..+##+...", "....+##+.", "......+#.", ".........", ".........", "........."}},
      {3,
       '>',
       14,
       {".........", ".........", ".........", ".........", ".........", ".#+......", ".+##+....",
        "...+##+..", "...+##+..", ".+##+....", ".#+......", ".........", ".........", "........."}},
  };
  return drawings;
}

}  // namespace

std::optional<GlyphCell> DrawnGlyph(int slot, uint8_t code, const CellLayout& layout,
                                    std::string& error) {
  for (const Drawing& drawing : Drawings()) {
    if (drawing.slot != slot || drawing.code != code) continue;
    // Compared only once slot and code match, so a font without drawings cannot fail here,
    // whatever its height.
    if (drawing.cellHeight != layout.height) {
      error = "the drawn glyph " + std::to_string(code) + " of font " + std::to_string(slot) +
              " is made for cells of " + std::to_string(drawing.cellHeight) + " rows, not " +
              std::to_string(layout.height);
      return std::nullopt;
    }
    GlyphCell cell;
    cell.height = drawing.cellHeight;
    // The first row sets the width for the whole cell, so the rows of a drawing must be equally
    // long.
    cell.width = static_cast<int>(std::string(drawing.rows.front()).size());
    for (const char* row : drawing.rows) {
      for (int x = 0; x < cell.width; ++x)
        cell.coverage.push_back(row[x] == '#' ? kFull : row[x] == '+' ? kPartly : 0);
    }
    return cell;
  }
  // The error text stays untouched here, which tells the caller to render the character from a
  // face.
  return std::nullopt;
}

}  // namespace hullcat::tools
