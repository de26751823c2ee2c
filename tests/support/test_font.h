// Font resources made in a test: glyphs drawn as text rows ('#' a glyph pixel, 'a'
// an accent pixel, anything else empty), written in the font resource layout.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "graphics/bitmap_font.h"
#include "lib/resource_packer.h"

namespace hullcat::test {

struct TestGlyph {
  std::vector<std::string> rows;  // all of the font's height; the width is the row length
};

struct TestFontDesign {
  int height = 2;
  bool accents = false;
  uint8_t noSpecialGlyphs = 0;
  std::map<uint8_t, TestGlyph> glyphs;
};

tools::Bytes MakeTestFont(const TestFontDesign& design);
// Where the glyph record of character c starts in a test font.
size_t TestFontRecord(uint8_t c);

// A font object of the given variant loaded from these bytes.
BitmapFont* LoadTestFont(const tools::Bytes& bytes, bool colors256 = true);

}  // namespace hullcat::test
