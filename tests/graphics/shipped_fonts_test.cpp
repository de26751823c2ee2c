// The fonts the build renders for the resource file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "graphics/font_data.h"
#include "support/scratch_dir.h"

namespace hullcat {
namespace {

// One row of expectations per font file. maxHeight is an inclusive upper limit, so a font may be
// lower than its slot allows. A nonzero fixedWidth also switches the height check from "at most"
// to "exactly 16".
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

// Scans the whole bitmap, row bytes times height, so a set bit in the padding behind the last
// column would count as ink too. A glyph without a bitmap counts as blank.
bool HasInk(const FontView& font, uint8_t c) {
  const uint8_t* bits = font.GlyphBitmap(c);
  if (bits == nullptr) return false;
  const size_t bytes = static_cast<size_t>(FontView::RowBytes(font.GlyphWidth(c))) * font.Height();
  for (size_t i = 0; i < bytes; ++i) {
    if (bits[i] != 0) return true;
  }
  return false;
}

// The view is handed a pointer into `bytes`, so the caller supplies the string and must keep it
// alive and unchanged for as long as it uses the font.
FontView LoadFont(int slot, std::string& bytes) {
  bytes = test::ReadFileBytes(std::string(HULLCAT_BUILD_DIR) + "/data/fonts/font" +
                              std::to_string(slot) + ".fnt");
  return FontView(reinterpret_cast<const uint8_t*>(bytes.data()),
                  static_cast<uint32_t>(bytes.size()));
}

// The glyph's bits as rows of '#' and '.', cut to the columns that hold ink.
std::vector<std::string> InkRows(const FontView& font, uint8_t c) {
  const uint8_t* bits = font.GlyphBitmap(c);
  const int width = font.GlyphWidth(c);
  const int rowBytes = FontView::RowBytes(width);
  std::vector<std::string> rows;
  // Start values that mean "no ink yet": each set pixel pulls left down and right up. If none is
  // found, right stays below left, and the cut below yields empty rows instead of a negative
  // length.
  int left = width, right = -1;
  for (int y = 0; bits != nullptr && y < font.Height(); ++y) {
    std::string row;
    for (int x = 0; x < width; ++x) {
      // Pixels are packed with the leftmost in the highest bit. Pixel x = 10 is in byte 1 of its
      // row under mask 0x80 >> 2 = 0x20.
      const bool set = (bits[y * rowBytes + x / 8] & (0x80 >> (x % 8))) != 0;
      row += set ? '#' : '.';
      if (set) left = std::min(left, x), right = std::max(right, x);
    }
    rows.push_back(row);
  }
  // All rows get the same cut, so their strokes stay aligned with each other. Ink in columns 2 to
  // 5 becomes substr(2, 4).
  for (std::string& row : rows)
    row = right < left ? "" : row.substr(left, right - left + 1);
  return rows;
}

// How many 8-connected pieces the ink of the rows falls into.
int InkPieces(std::vector<std::string> rows) {
  int pieces = 0;
  for (size_t y = 0; y < rows.size(); ++y) {
    for (size_t x = 0; x < rows[y].size(); ++x) {
      if (rows[y][x] != '#') continue;
      ++pieces;
      // Flood fill with an explicit stack, starting at the first pixel of a new piece. It works on
      // the copy passed by value, because it erases the ink as it goes.
      std::vector<std::pair<int, int>> todo = {{static_cast<int>(x), static_cast<int>(y)}};
      while (!todo.empty()) {
        const auto [px, py] = todo.back();
        todo.pop_back();
        // Neighbours are pushed unchecked and filtered here. The row index has to be tested before
        // rows[py] is read.
        if (py < 0 || py >= static_cast<int>(rows.size()) || px < 0 ||
            px >= static_cast<int>(rows[py].size()) || rows[py][px] != '#')
          continue;
        // Erasing the pixel before its neighbours are pushed ends the fill, since the pixel itself
        // is pushed again with dx = dy = 0. It also keeps the outer loops from counting the piece
        // twice.
        rows[py][px] = '.';
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx)
            todo.push_back({px + dx, py + dy});
      }
    }
  }
  return pieces;
}

// "->" must not read "-:>": each arrow head is one stroke, and ">" is the mirror
// image of "<".
TEST(ShippedFonts, TheAnglesAreOneStrokeAndMirrorEachOther) {
  for (const ShippedFont& f : kFonts) {
    std::string bytes;
    const FontView font = LoadFont(f.slot, bytes);
    ASSERT_FALSE(bytes.empty()) << f.slot;
    const std::vector<std::string> less = InkRows(font, '<');
    std::vector<std::string> greater = InkRows(font, '>');
    EXPECT_EQ(InkPieces(less), 1) << f.slot << " <";
    EXPECT_EQ(InkPieces(greater), 1) << f.slot << " >";
    // Reversing each row mirrors the picture left to right. InkRows has already cut the empty side
    // columns, so differing margins around the two glyphs do not matter.
    for (std::string& row : greater)
      std::reverse(row.begin(), row.end());
    EXPECT_EQ(greater, less) << f.slot;
  }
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
    // In glyph mode 2 a font with this flag in slot 0, 2 or 3 switches the special glyph strings
    // off, as the glyph mode cases in text_test.cpp show.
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
    // The counter is an int because a uint8_t would wrap from 255 to 0 and never end the loop.
    // Code 0 is left out, having just been required to have no width.
    for (int c = 1; c < 256; ++c) {
      const auto code = static_cast<uint8_t>(c);
      ASSERT_GT(font.GlyphWidth(code), 0) << f.slot << ": " << c;
      if (f.fixedWidth != 0) {
        EXPECT_EQ(font.GlyphWidth(code), f.fixedWidth) << c;
      }
      // Space and 0xFF must take up width but show nothing; every other code from 1 up must have
      // ink.
      const bool blank = c == ' ' || c == 0xFF;
      EXPECT_EQ(HasInk(font, code), !blank) << f.slot << ": " << c;
    }
    for (uint8_t c : programGlyphs)
      EXPECT_TRUE(HasInk(font, c)) << f.slot << ": " << int(c);
  }
}

}  // namespace
}  // namespace hullcat
