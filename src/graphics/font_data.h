// The layout of a font resource and a bounds-checked view of one.
//
// Offsets from the start of the data, little-endian:
//   4   32-bit  T, the offset of the glyph table (only offsets below 65536 are used)
//   9   byte    no-special-glyphs flag: non-zero keeps the special signs plain
//   T   16-bit  font type (low byte 3: glyphs carry accent pixels)
//   T+2 16-bit  height of every glyph in pixel rows
//   T+6+8c      glyph record of character c (0..255): bitmap offset (16-bit),
//               4 bytes the program does not read, width in pixels (16-bit)
// A glyph bitmap has `height` rows of (width + 7) / 8 bytes, the most significant bit
// leftmost. In accent fonts each glyph of non-zero width is followed by a 16-bit
// count n and n pairs of 16-bit (dx, dy) positions relative to its top left corner.
// Bytes 0..3, 8 and 10..T-1 and the unread bytes of a record carry nothing the
// program uses.
//
// Every access checks the data's size: a field outside the data reads as 0, a
// bitmap that does not fit is absent and an accent list is cut where the data ends.
#pragma once

#include <array>
#include <cstdint>

namespace hullcat {

constexpr uint32_t kMaxFontDataSize = 65520;
constexpr int kFontTableOffsetField = 4;
constexpr int kFontNoSpecialGlyphsField = 9;
constexpr int kFontTypeField = 0;     // from T
constexpr int kFontHeightField = 2;   // from T
constexpr int kFontGlyphRecords = 6;  // from T
constexpr int kFontGlyphRecordSize = 8;
constexpr int kFontGlyphBitmapField = 0;  // within a record
constexpr int kFontGlyphWidthField = 6;   // within a record
constexpr int kFontGlyphCount = 256;
constexpr uint8_t kFontTypeAccents = 3;
constexpr int kFontAccentPairSize = 4;

class FontView {
 public:
  FontView(const uint8_t* data, uint32_t size) : data_(data), size_(size) {}

  bool HasData() const { return data_ != nullptr; }
  uint8_t NoSpecialGlyphs() const;
  bool HasAccents() const {
    return (U16(TableOffset() + kFontTypeField) & 0xFF) == kFontTypeAccents;
  }
  int Height() const { return U16(TableOffset() + kFontHeightField); }
  int GlyphWidth(uint8_t c) const { return U16(RecordOffset(c) + kFontGlyphWidthField); }
  static int RowBytes(int width) { return (width + 7) / 8; }
  // The glyph's rows, or nullptr when it has none or they lie outside the data.
  const uint8_t* GlyphBitmap(uint8_t c) const;

  struct Accents {
    const uint8_t* pairs = nullptr;  // `count` (dx, dy) pairs of 16-bit values
    int count = 0;
  };
  // The glyph's accent pixels (none for fonts without accents).
  Accents GlyphAccents(uint8_t c) const;

  // What GlyphWidth, GlyphBitmap and GlyphAccents give for a character.
  struct Glyph {
    const uint8_t* bitmap = nullptr;
    int width = 0;
    Accents accents;
  };
  // Every character's glyph, read in one pass over the glyph table.
  void AllGlyphs(std::array<Glyph, kFontGlyphCount>& glyphs) const;

 private:
  uint32_t TableOffset() const;
  uint32_t RecordOffset(uint8_t c) const {
    return TableOffset() + kFontGlyphRecords + static_cast<uint32_t>(c) * kFontGlyphRecordSize;
  }
  uint32_t BitmapEnd(uint8_t c) const;
  uint16_t U16(uint32_t offset) const;

  const uint8_t* data_;
  uint32_t size_;
};

}  // namespace hullcat
