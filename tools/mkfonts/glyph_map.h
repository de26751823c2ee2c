// Which Unicode character each of the 256 font codes shows: code page 437 as a PC
// displays it (the control codes as their pictures), with the program's own
// glyphs in a few places.
#pragma once

#include <cstdint>

namespace hullcat::tools {

// The character code 0 has no glyph (width 0); the result is 0 for it.
char32_t FontCodeToUnicode(uint8_t code);

}  // namespace hullcat::tools
