/*
 * Packs glyph cells into one font image: header, table with type, height and baseline, glyph
 * records, then the glyph data. BuildFontResource lays out the fixed parts first and fills in each
 * record once GlyphBlob has made the glyph's bytes and their place is known. It fails when an
 * offset or the whole image gets too large.
 */
#include "mkfonts/font_writer.h"

#include <algorithm>
#include <map>

#include "graphics/font_data.h"

namespace hullcat::tools {

namespace {

constexpr char kMagic[4] = {'H', 'C', 'F', 'N'};
constexpr uint8_t kFormatVersion = 1;
constexpr uint32_t kTableOffset = 16;
constexpr int kHeaderVersionField = 8;
constexpr int kTableBaselineField = 4;  // from the table start; not read by the program

// One glyph's bitmap followed, in accent fonts, by its accent list.
Bytes GlyphBlob(const GlyphCell& cell, const CoverageRule& rule) {
  // Rows are padded to whole bytes: a cell 9 pixels wide takes 2 bytes a row.
  const int rowBytes = (cell.width + 7) / 8;
  Bytes blob(static_cast<size_t>(rowBytes) * cell.height, 0);
  Bytes accents;
  uint16_t accentCount = 0;
  // A glyph made of thin strokes only (quotes, small rings) keeps its most covered
  // pixels as glyph pixels, so that no character shows in the accent colour alone.
  uint8_t strongest = 0;
  for (uint8_t level : cell.coverage)
    strongest = std::max(strongest, level);
  // With a limit of 160 and a strongest pixel of 112, the limit drops to 112. A blank cell keeps
  // the rule's limit, since a limit of 0 would turn all its pixels on.
  const uint8_t glyphFrom = strongest > 0 ? std::min(rule.glyphFrom, strongest) : rule.glyphFrom;
  for (int y = 0; y < cell.height; ++y) {
    for (int x = 0; x < cell.width; ++x) {
      const uint8_t level = cell.at(x, y);
      if (level >= glyphFrom) {
        // The leftmost pixel is the highest bit: x = 10 sets 20h in the second byte of the row.
        blob[static_cast<size_t>(y) * rowBytes + x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
      } else if (rule.accents && rule.accentFrom > 0 && level >= rule.accentFrom) {
        PutU16(accents, static_cast<uint16_t>(x));
        PutU16(accents, static_cast<uint16_t>(y));
        ++accentCount;
      }
    }
  }
  if (rule.accents) {
    PutU16(blob, accentCount);
    blob.insert(blob.end(), accents.begin(), accents.end());
  }
  return blob;
}

}  // namespace

bool BuildFontResource(const std::array<GlyphCell, 256>& cells, int height, int baseline,
                       const CoverageRule& rule, Bytes& out, std::string& error) {
  out.assign(kTableOffset, 0);
  for (int i = 0; i < 4; ++i)
    out[i] = static_cast<uint8_t>(kMagic[i]);
  for (int i = 0; i < 4; ++i) {
    out[kFontTableOffsetField + i] = static_cast<uint8_t>(kTableOffset >> (8 * i));
  }
  out[kHeaderVersionField] = kFormatVersion;
  out[kFontNoSpecialGlyphsField] = 0;

  PutU16(out, rule.accents ? kFontTypeAccents : 0);
  PutU16(out, static_cast<uint16_t>(height));
  out.resize(kTableOffset + kTableBaselineField, 0);
  PutU16(out, static_cast<uint16_t>(baseline));
  const size_t records = out.size();
  // The records start zeroed, so a code skipped below keeps offset 0 and width 0.
  out.resize(records + static_cast<size_t>(kFontGlyphCount) * kFontGlyphRecordSize, 0);

  // Identical glyphs (blank ones, repeated box pieces) share their bytes.
  std::map<std::string, size_t> placed;
  for (int c = 0; c < kFontGlyphCount; ++c) {
    const GlyphCell& cell = cells[c];
    if (cell.width == 0) continue;
    const Bytes blob = GlyphBlob(cell, rule);
    // A new glyph would go to the present end of the image. For bytes placed before, try_emplace
    // keeps the earlier offset and nothing is appended.
    auto [it, fresh] = placed.try_emplace(std::string(blob.begin(), blob.end()), out.size());
    if (fresh) out.insert(out.end(), blob.begin(), blob.end());
    // The record holds the offset in 16 bits, counted from the start of the image.
    if (it->second > 0xFFFF) {
      error = "glyph data beyond 64 KB";
      return false;
    }
    // Worked out anew for each glyph, since the insert above may move the buffer.
    uint8_t* record = out.data() + records + static_cast<size_t>(c) * kFontGlyphRecordSize;
    record[kFontGlyphBitmapField] = static_cast<uint8_t>(it->second);
    record[kFontGlyphBitmapField + 1] = static_cast<uint8_t>(it->second >> 8);
    record[kFontGlyphWidthField] = static_cast<uint8_t>(cell.width);
    record[kFontGlyphWidthField + 1] = static_cast<uint8_t>(cell.width >> 8);
  }
  if (out.size() > kMaxFontDataSize) {
    error = "font of " + std::to_string(out.size()) + " bytes is larger than " +
            std::to_string(kMaxFontDataSize);
    return false;
  }
  return true;
}

}  // namespace hullcat::tools
