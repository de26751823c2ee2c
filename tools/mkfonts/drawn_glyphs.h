// Glyphs drawn by hand where a face's rendering breaks up at a font's size. At the
// sizes of the two small fonts (slots 2 and 3) the thin diagonal arms of "<" and
// ">" fell apart into a dot and a wedge, so that "->" read as "-:>"; these cells
// give them one unbroken stroke each, ">" the mirror image of "<".
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "mkfonts/glyph_renderer.h"

namespace hullcat::tools {

// The drawn cell of `code` in font `slot`, or nothing when the face's rendering
// serves. A drawn cell is made for one cell height: for another (the face or its
// size changed) the result is nothing with `error` saying so, since its rows would
// no longer sit on the baseline.
std::optional<GlyphCell> DrawnGlyph(int slot, uint8_t code, const CellLayout& layout,
                                    std::string& error);

}  // namespace hullcat::tools
