/*
 * Reads a font resource through offsets checked against its size, so short or damaged data yields
 * zero fields, missing bitmaps or shortened accent lists. A glyph lookup goes from the table
 * offset to the character's record and on to its bitmap; the accent list begins where the bitmap
 * ends. The view does not own the bytes, which must outlive it and the pointers it hands out.
 */
#include "graphics/font_data.h"

#include "util/bytes.h"

namespace hullcat {

namespace {

constexpr uint32_t kUsableTableLimit = 65536;
constexpr uint32_t kOutside = 0xFFFFFFFFu;

}  // namespace

uint16_t FontView::U16(uint32_t offset) const {
  // Comparing the bytes that remain, rather than offset + 2, keeps a huge offset from wrapping
  // past the check.
  if (data_ == nullptr || offset >= size_ || size_ - offset < 2) return 0;
  return ReadU16(data_ + offset);
}

uint8_t FontView::NoSpecialGlyphs() const {
  if (data_ == nullptr || size_ <= kFontNoSpecialGlyphsField) return 0;
  return data_[kFontNoSpecialGlyphsField];
}

uint32_t FontView::TableOffset() const {
  // Halving leaves room for the offsets added later: 0xFFFFFFFF + 6 would wrap to 5 and read real
  // data.
  if (data_ == nullptr || size_ < kFontTableOffsetField + 4) return kOutside / 2;
  const uint32_t t = ReadU32(data_ + kFontTableOffsetField);
  // An unusable table reads as lying outside the data: every field is then 0.
  return t < kUsableTableLimit ? t : kOutside / 2;
}

uint32_t FontView::BitmapEnd(uint8_t c) const {
  const uint32_t start = U16(RecordOffset(c) + kFontGlyphBitmapField);
  const uint32_t bytes = static_cast<uint32_t>(RowBytes(GlyphWidth(c))) * Height();
  return start + bytes;
}

const uint8_t* FontView::GlyphBitmap(uint8_t c) const {
  if (GlyphWidth(c) == 0 || Height() == 0) return nullptr;
  if (BitmapEnd(c) > size_) return nullptr;
  return data_ + U16(RecordOffset(c) + kFontGlyphBitmapField);
}

FontView::Accents FontView::GlyphAccents(uint8_t c) const {
  Accents accents;
  if (!HasAccents() || GlyphBitmap(c) == nullptr) return accents;
  const uint32_t at = BitmapEnd(c);
  if (at > size_ || size_ - at < 2) return accents;
  const uint32_t listed = ReadU16(data_ + at);
  // With 11 bytes left, (11 - 2) / 4 gives 2 whole pairs, so a listed count of 5 is cut to 2.
  const uint32_t fitting = (size_ - at - 2) / kFontAccentPairSize;
  accents.pairs = data_ + at + 2;
  accents.count = static_cast<int>(listed < fitting ? listed : fitting);
  return accents;
}

void FontView::AllGlyphs(std::array<Glyph, kFontGlyphCount>& glyphs) const {
  glyphs.fill({});
  const uint32_t height = static_cast<uint32_t>(Height());
  const bool accents = HasAccents();
  for (int c = 0; c < kFontGlyphCount; ++c) {
    Glyph& glyph = glyphs[c];
    const uint32_t record = RecordOffset(static_cast<uint8_t>(c));
    // Stored before the bitmap checks, so a character whose rows are missing still reports its
    // width.
    glyph.width = U16(record + kFontGlyphWidthField);
    if (glyph.width == 0 || height == 0) continue;
    const uint32_t start = U16(record + kFontGlyphBitmapField);
    const uint32_t end = start + static_cast<uint32_t>(RowBytes(glyph.width)) * height;
    if (end > size_) continue;
    glyph.bitmap = data_ + start;
    if (!accents || size_ - end < 2) continue;
    const uint32_t listed = ReadU16(data_ + end);
    const uint32_t fitting = (size_ - end - 2) / kFontAccentPairSize;
    glyph.accents.pairs = data_ + end + 2;
    glyph.accents.count = static_cast<int>(listed < fitting ? listed : fitting);
  }
}

}  // namespace hullcat
