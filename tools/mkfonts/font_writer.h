// Turns the 256 glyph cells of a font into a font resource: one-bit glyph rows and,
// for accent fonts, the partly covered pixels as accent pixels.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "lib/resource_packer.h"
#include "mkfonts/glyph_renderer.h"

namespace hullcat::tools {

struct CoverageRule {
  bool accents = false;     // make an accent font
  uint8_t glyphFrom = 128;  // coverage from which a pixel is a glyph pixel
  uint8_t accentFrom = 0;   // coverage from which a lighter pixel is an accent pixel
};

// Cells of width 0 give glyphs of width 0. False (with `error`) when the font does
// not fit into a resource.
bool BuildFontResource(const std::array<GlyphCell, 256>& cells, int height, int baseline,
                       const CoverageRule& rule, Bytes& out, std::string& error);

}  // namespace hullcat::tools
