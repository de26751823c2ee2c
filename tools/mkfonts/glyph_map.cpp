#include "mkfonts/glyph_map.h"

#include "platform/host/cp437.h"

namespace hullcat::tools {

namespace {

// The pictures a PC shows for the codes 01h..1Fh.
constexpr char32_t kControlPictures[32] = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
};
constexpr uint8_t kHouse = 0x7F;
constexpr char32_t kHousePicture = 0x2302;

// The program's own glyphs: 1Eh and 1Fh are the scroll arrows (as on a PC), 9Fh the
// multiplication sign, DEh the round bullet of the function list, and F2h, F3h,
// F7h, F8h the comparison, approximation and degree signs (as on a PC).
struct ProgramGlyph {
  uint8_t code;
  char32_t shows;
};
constexpr ProgramGlyph kProgramGlyphs[] = {
    {0x1E, 0x25B2}, {0x1F, 0x25BC}, {0x9F, 0x00D7}, {0xDE, 0x2022},
    {0xF2, 0x2265}, {0xF3, 0x2264}, {0xF7, 0x2248}, {0xF8, 0x00B0},
};

}  // namespace

char32_t FontCodeToUnicode(uint8_t code) {
  for (const ProgramGlyph& g : kProgramGlyphs) {
    if (g.code == code) return g.shows;
  }
  if (code < 0x20) return kControlPictures[code];
  if (code == kHouse) return kHousePicture;
  return platform::Cp437ToUnicode(code);
}

}  // namespace hullcat::tools
