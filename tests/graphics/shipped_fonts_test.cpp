// The fonts the build renders for the resource file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/font_data.h"
#include "support/scratch_dir.h"

namespace hullcat {
namespace {

struct ShippedFont {
  int slot;
  int maxHeight;
  bool accents;
  int fixedWidth;  // 0: proportional
};

// Slot 0 lays out message boxes at 20 pixels a line, slot 1 is the 8 x 16 cell font,
// slot 2 fits the 12-pixel hint bubble one pixel down, slot 3 the 16-pixel list rows.
const std::vector<ShippedFont> kFonts = {
    {0, 19, true, 0}, {1, 16, false, 8}, {2, 10, true, 0}, {3, 15, true, 0}, {4, 24, true, 0}};

bool HasInk(const FontView& font, uint8_t c) {
  const uint8_t* bits = font.GlyphBitmap(c);
  if (bits == nullptr) return false;
  const size_t bytes = static_cast<size_t>(FontView::RowBytes(font.GlyphWidth(c))) * font.Height();
  for (size_t i = 0; i < bytes; ++i) {
    if (bits[i] != 0) return true;
  }
  return false;
}

TEST(ShippedFonts, FitTheirUsesAndCarryEveryGlyph) {
  const std::vector<uint8_t> programGlyphs = {0x1E, 0x1F, 0x9F, 0xDE, 0xF8, 0xF7, 0xF2, 0xF3};
  for (const ShippedFont& f : kFonts) {
    const std::string file =
        std::string(HULLCAT_BUILD_DIR) + "/data/fonts/font" + std::to_string(f.slot) + ".fnt";
    const std::string bytes = test::ReadFileBytes(file);
    ASSERT_FALSE(bytes.empty()) << file;
    ASSERT_LE(bytes.size(), kMaxFontDataSize) << file;
    const FontView font(reinterpret_cast<const uint8_t*>(bytes.data()),
                        static_cast<uint32_t>(bytes.size()));
    EXPECT_EQ(font.NoSpecialGlyphs(), 0) << f.slot;
    EXPECT_EQ(font.HasAccents(), f.accents) << f.slot;
    EXPECT_GT(font.Height(), 0) << f.slot;
    EXPECT_LE(font.Height(), f.maxHeight) << f.slot;
    if (f.fixedWidth != 0) {
      EXPECT_EQ(font.Height(), 16);
    } else {
      EXPECT_GT(font.GlyphWidth('W'), font.GlyphWidth('i')) << f.slot;
    }
    EXPECT_EQ(font.GlyphWidth(0), 0) << f.slot;
    for (int c = 1; c < 256; ++c) {
      const auto code = static_cast<uint8_t>(c);
      ASSERT_GT(font.GlyphWidth(code), 0) << f.slot << ": " << c;
      if (f.fixedWidth != 0) {
        EXPECT_EQ(font.GlyphWidth(code), f.fixedWidth) << c;
      }
      const bool blank = c == ' ' || c == 0xFF;
      EXPECT_EQ(HasInk(font, code), !blank) << f.slot << ": " << c;
    }
    for (uint8_t c : programGlyphs)
      EXPECT_TRUE(HasInk(font, c)) << f.slot << ": " << int(c);
  }
}

}  // namespace
}  // namespace hullcat
