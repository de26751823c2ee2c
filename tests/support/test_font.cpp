/*
 * Turns glyphs drawn as text into the bytes of a font resource and loads them through the
 * program's own font loader. The layout is a 12-byte header, three 16-bit values, the table of
 * glyph records, then the data of each glyph that has a width.
 */
#include "support/test_font.h"

#include "graphics/font_data.h"
#include "io/byte_stream.h"
#include "io/memory.h"

namespace hullcat::test {

namespace {

constexpr uint32_t kTable = 12;

}  // namespace

size_t TestFontRecord(uint8_t c) {
  return kTable + kFontGlyphRecords + static_cast<size_t>(c) * kFontGlyphRecordSize;
}

tools::Bytes MakeTestFont(const TestFontDesign& design) {
  tools::Bytes out(kTable, 0);
  out[kFontTableOffsetField] = kTable;
  out[kFontNoSpecialGlyphsField] = design.noSpecialGlyphs;
  tools::PutU16(out, design.accents ? kFontTypeAccents : 0);
  tools::PutU16(out, static_cast<uint16_t>(design.height));
  tools::PutU16(out, 0);
  // All records are reserved before any glyph data, so their places are fixed and the data can
  // simply be appended.
  out.resize(TestFontRecord(0) + kFontGlyphCount * kFontGlyphRecordSize, 0);
  for (const auto& [code, glyph] : design.glyphs) {
    const int width = glyph.rows.empty() ? 0 : static_cast<int>(glyph.rows[0].size());
    const size_t record = TestFontRecord(code);
    out[record + kFontGlyphWidthField] = static_cast<uint8_t>(width);
    // A glyph without width keeps a zero offset and gets no data.
    if (width == 0) continue;
    // The data offset, low byte first, is the current size, so it must be stored before the bitmap
    // is appended. Two bytes hold offsets up to 65535.
    out[record] = static_cast<uint8_t>(out.size());
    out[record + 1] = static_cast<uint8_t>(out.size() >> 8);
    const int rowBytes = (width + 7) / 8;
    tools::Bytes bits(static_cast<size_t>(rowBytes) * design.height, 0);
    tools::Bytes accents;
    uint16_t count = 0;
    for (int y = 0; y < design.height; ++y) {
      for (int x = 0; x < width; ++x) {
        const char p = glyph.rows[y][x];
        // The leftmost pixel is the highest bit. In a row 12 wide, x = 10 falls in the second of
        // two bytes with mask 0x20.
        if (p == '#') bits[y * rowBytes + x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
        if (p == 'a') {
          tools::PutU16(accents, static_cast<uint16_t>(x));
          tools::PutU16(accents, static_cast<uint16_t>(y));
          ++count;
        }
      }
    }
    out.insert(out.end(), bits.begin(), bits.end());
    // Accent pixels follow the bitmap as a count and x, y pairs; without accents in the design
    // they are dropped.
    if (design.accents) {
      tools::PutU16(out, count);
      out.insert(out.end(), accents.begin(), accents.end());
    }
  }
  return out;
}

BitmapFont* LoadTestFont(const tools::Bytes& bytes, bool colors256) {
  BitmapFont* font = NewBitmapFont(colors256);
  ByteStream stream(bytes);
  font->Load(stream);
  return font;
}

}  // namespace hullcat::test
