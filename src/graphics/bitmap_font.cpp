/*
 * Draws text by composing its glyphs as single bits in a render buffer and sending the buffer's
 * rows to the active driver. Load reads the font and sizes the buffer; Draw clears the buffer, ORs
 * the glyphs in at the bit offset of x, fills the background, and hands over to ClippedTransfer,
 * which cuts the buffer to the bounds and calls BlitRows. Accent pixels come last, one by one. The
 * buffer is shared by all calls and masked in place, so it is good for one transfer only.
 */
#include "graphics/bitmap_font.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "graphics/draw_state.h"
#include "io/memory.h"
#include "util/bytes.h"

namespace hullcat {

namespace {

constexpr size_t kMaxTextLength = 255;

// Division in C++ rounds towards zero, but text may start left of the surface: x = -3 must give
// byte -1 and bit 5, where -3 / 8 would give byte 0.
int FloorDiv8(int v) {
  return v >= 0 ? v / 8 : -((7 - v) / 8);
}
int FloorMod8(int v) {
  return v - 8 * FloorDiv8(v);
}

// The bits of the last byte of a glyph row that belong to the glyph.
uint8_t LastByteMask(int width) {
  // A width of 11 in two bytes uses 3 bits of the last one, so the mask is E0h. Stray bits beyond
  // the width would otherwise show in the next glyph.
  const int used = width - 8 * (FontView::RowBytes(width) - 1);
  return static_cast<uint8_t>(0xFF << (8 - used));
}

// ORs the glyph's rows, shifted right by `bit`, into the render buffer rows from
// `dest` on; `room` bytes of each row lie between `dest` and the row's end, and what
// falls beyond them is dropped.
void ComposeGlyph(uint8_t* dest, int room, const uint8_t* glyph, int width, int rows, int bit) {
  const int rowBytes = FontView::RowBytes(width);
  const uint8_t lastMask = LastByteMask(width);
  if (rowBytes == 1 && bit == 0) {
    // A glyph of one byte a row on a byte of the buffer (the fixed font's case).
    for (int r = 0; r < rows; ++r, dest += kRenderBufferStride)
      dest[0] |= static_cast<uint8_t>(glyph[r] & lastMask);
    return;
  }
  if (rowBytes == 1 && room >= 2) {
    // A glyph of one byte a row, both bytes it may touch inside the row.
    for (int r = 0; r < rows; ++r, dest += kRenderBufferStride) {
      // The byte is spread over 16 bits: with `bit` 3 the high half holds its upper five bits and
      // the low half the other three, at the top.
      const unsigned g = static_cast<unsigned>(glyph[r] & lastMask) << (8 - bit);
      dest[0] |= static_cast<uint8_t>(g >> 8);
      dest[1] |= static_cast<uint8_t>(g & 0xFF);
    }
    return;
  }
  for (int r = 0; r < rows; ++r, dest += kRenderBufferStride, glyph += rowBytes) {
    // The general case, for wider glyphs and for the last byte of a buffer row, where the spill
    // into the next byte must be tested against `room`.
    for (int k = 0; k < rowBytes && k < room; ++k) {
      uint8_t g = glyph[k];
      if (k == rowBytes - 1) g &= lastMask;
      // ORed and not stored, because neighbouring glyphs can share a byte.
      dest[k] |= static_cast<uint8_t>(g >> bit);
      if (bit != 0 && k + 1 < room) dest[k + 1] |= static_cast<uint8_t>(g << (8 - bit));
    }
  }
}

}  // namespace

BitmapFont::~BitmapFont() {
  Release();
}

// Brings every field back to the empty state, so that it can run at the start of Load, on each of
// its failures and in the destructor, also twice in a row.
void BitmapFont::Release() {
  FreeBlock(renderBuffer);
  FreeBlock(data);
  renderBuffer = nullptr;
  data = nullptr;
  renderBufferSize = 0;
  dataSize = 0;
  glyphs_.fill({});
  height_ = 0;
  hasAccents_ = false;
}

void BitmapFont::Load(Stream& stream) {
  // A failure from here on leaves an empty font, for which Width and Height give 0 and Draw
  // returns at once.
  Release();
  const int32_t size = stream.GetSize();
  if (size < 0 || static_cast<uint32_t>(size) > kMaxFontDataSize ||
      !RoomAbove(static_cast<uint32_t>(size))) {
    return;
  }
  data = static_cast<uint8_t*>(AllocZeroed(static_cast<uint32_t>(size)));
  if (data == nullptr) return;
  dataSize = static_cast<uint32_t>(size);
  // The count is passed in 16 bits, so kMaxFontDataSize must not exceed 65535.
  ReadExact(stream, data, static_cast<uint16_t>(size));
  // Glyphs the host failed to read are no font: it stays empty, as without memory.
  if (HostFailed(stream)) {
    Release();
    return;
  }
  const FontView font = View();
  font.AllGlyphs(glyphs_);
  height_ = font.Height();
  hasAccents_ = font.HasAccents();

  // One buffer row for each row of the font. Height returns height_, whatever the text, so this
  // has to follow its assignment above.
  const uint32_t bufferSize = static_cast<uint32_t>(Height("A")) * kRenderBufferStride;
  if (bufferSize > kMaxFontDataSize || !RoomAbove(bufferSize)) {
    Release();
    return;
  }
  renderBuffer = static_cast<uint8_t*>(AllocZeroed(bufferSize));
  if (renderBuffer == nullptr) {
    Release();
    return;
  }
  renderBufferSize = bufferSize;
}

int BitmapFont::Width(std::string_view text) const {
  if (data == nullptr) return 0;
  int total = 0;
  // The cast matters where char is signed: codes from 80h up would index below the array.
  for (char c : text)
    total += glyphs_[static_cast<uint8_t>(c)].width;
  return total;
}

int BitmapFont::Height(std::string_view) const {
  if (data == nullptr) return 0;
  return height_;
}

// The rectangle of the surface that text is drawn on at most: the clip rectangle
// when `pen.clipText` is on, within the surface always.
namespace {

struct TextBounds {
  int left, top, right, bottom;
};

// All four bounds are inclusive. They can come out empty, with right below left or bottom below
// top, when the clip rectangle lies off the surface.
TextBounds BoundsOfText() {
  TextBounds b{0, 0, drawing.activeDriver->width - 1, drawing.activeDriver->height - 1};
  if (pen.clipText) {
    b.left = std::max<int>(b.left, pen.clipLeft);
    b.top = std::max<int>(b.top, pen.clipTop);
    b.right = std::min<int>(b.right, pen.clipRight);
    b.bottom = std::min<int>(b.bottom, pen.clipBottom);
  }
  return b;
}

}  // namespace

void BitmapFont::ClippedTransfer(int xByte, int y, int bytesWide, int rows, uint8_t color) {
  if (drawing.activeDriver == nullptr) return;
  const TextBounds bounds = BoundsOfText();
  const int left = bounds.left, top = bounds.top, right = bounds.right, bottom = bounds.bottom;
  uint8_t* buffer = renderBuffer;
  const int stride = kRenderBufferStride;
  // Rows above the bounds are dropped by starting further down in the buffer: y = -2 with top 0
  // skips two strides.
  if (y < top) {
    const int skipped = top - y;
    rows -= skipped;
    if (rows <= 0) return;
    y = top;
    buffer += static_cast<ptrdiff_t>(skipped) * stride;
  }
  rows = std::min(rows, bottom - y + 1);
  if (rows <= 0) return;

  // `d` is the number of whole bytes left of the bound. With left 10 and xByte 0 it is 1: one byte
  // is dropped, and the mask 3Fh clears pixels 8 and 9 in the next.
  int d = left / 8 - xByte;
  if (d >= 0) {
    xByte += d;
    bytesWide -= d;
    if (bytesWide <= 0) return;
    buffer += d;
    if (left % 8 != 0) {
      const auto keep = static_cast<uint8_t>(0xFF >> (left % 8));
      for (int r = 0; r < rows; ++r)
        buffer[r * stride] &= keep;
    }
  }
  // Counted from xByte as moved above, which `buffer` has followed, so `d` is also the index of
  // the last byte to keep. With right 20 and xByte 1 it is 1: two bytes stay, and the mask F8h
  // keeps pixels 16 to 20.
  d = right / 8 - xByte;
  if (d < 0) return;
  if (d < bytesWide) {
    bytesWide = d + 1;
    if (right % 8 != 7) {
      const auto keep = static_cast<uint8_t>(0xFF << (7 - right % 8));
      for (int r = 0; r < rows; ++r)
        buffer[r * stride + d] &= keep;
    }
  }
  if (bytesWide > 0 && rows > 0) BlitRows(xByte, y, bytesWide, rows, stride, color, buffer);
}

void BitmapFont::Draw(int x, int y, std::string_view text) {
  x += pen.originX;
  y += pen.originY;
  const int height = Height(text);
  if (y > pen.clipBottom || y + height < pen.clipTop || data == nullptr ||
      renderBuffer == nullptr || text.empty() || height == 0 || drawing.activeDriver == nullptr) {
    return;
  }
  text = text.substr(0, kMaxTextLength);
  // Keeps the composing within the render buffer.
  const int rows = std::min<int>(height, static_cast<int>(renderBufferSize) / kRenderBufferStride);

  std::memset(renderBuffer, 0, renderBufferSize);
  // Buffer byte 0 stands for the surface byte that holds x, so the first glyph starts at the bit
  // of x in it: x = 13 starts at bit 5.
  const int startBit = FloorMod8(x);
  int bit = startBit;
  int byte = 0;
  int total = 0;
  for (char ch : text) {
    const Glyph& glyph = glyphs_[static_cast<uint8_t>(ch)];
    const int w = glyph.width;
    if (w == 0) continue;
    // Past the end of a buffer row nothing is composed, but the advance goes on, so `total` is the
    // width of the whole text as cut above.
    if (glyph.bitmap != nullptr && byte < kRenderBufferStride)
      ComposeGlyph(renderBuffer + byte, kRenderBufferStride - byte, glyph.bitmap, w, rows, bit);
    total += w;
    // From bit 6 a glyph 11 wide leads to 17, so two bytes on and bit 1.
    bit += w;
    byte += bit / 8;
    bit %= 8;
  }
  if (x + total < pen.clipLeft) return;
  // A last byte that is only partly used counts as well.
  const int bytesWide = std::min(byte + (bit != 0 ? 1 : 0), kRenderBufferStride);
  const int xByte = FloorDiv8(x);
  // -1 stands for no background; the pixels around the glyphs then stay as they are.
  if (pen.textBackColor != -1) {
    // The background box, from x to the end of the text (or of the render buffer),
    // cut as the transfers are cut; filled first, then the glyph bits go over it.
    const TextBounds bounds = BoundsOfText();
    const int x1 = std::max(x, bounds.left);
    const int x2 = std::min(std::min(x + total, 8 * (xByte + bytesWide)) - 1, bounds.right);
    const int y1 = std::max(y, bounds.top);
    const int y2 = std::min(y + rows - 1, bounds.bottom);
    if (x1 <= x2 && y1 <= y2) {
      drawing.activeDriver->FillRect(x1, y1, x2, y2, kSolidPattern,
                                     static_cast<uint8_t>(pen.textBackColor & 0xFF), kWriteReplace);
    }
  }
  ClippedTransfer(xByte, y, bytesWide, rows, pen.drawColor);

  if (!hasAccents_) return;
  const auto accentColor = static_cast<uint8_t>(pen.textAccentColor & 0xFF);
  // Repeats the advance of the first loop over the same shortened text, so that the accents land
  // on their glyphs.
  int penX = x;
  for (char ch : text) {
    const Glyph& glyph = glyphs_[static_cast<uint8_t>(ch)];
    const int w = glyph.width;
    if (w == 0) continue;
    const FontView::Accents& accents = glyph.accents;
    for (int i = 0; i < accents.count; ++i) {
      // A pair is two 16-bit offsets, x and then y, from the top left corner of the glyph.
      const int px = penX + ReadI16(accents.pairs + i * kFontAccentPairSize);
      const int py = y + ReadI16(accents.pairs + i * kFontAccentPairSize + 2);
      // Accents do not go through ClippedTransfer, so they are tested here pixel by pixel, against
      // the clip rectangle if it is on and then against the surface.
      if (pen.clipText &&
          (px < pen.clipLeft || px > pen.clipRight || py < pen.clipTop || py > pen.clipBottom))
        continue;
      if (px < 0 || py < 0 || px >= drawing.activeDriver->width ||
          py >= drawing.activeDriver->height)
        continue;
      drawing.activeDriver->PutPixel(px, py, accentColor, kWriteReplace);
    }
    penX += w;
  }
}

void Vga16BitmapFont::BlitRows(int xByte, int y, int bytesWide, int rows, int stride, uint8_t color,
                               const uint8_t* buffer) {
  if (drawing.activeDriver != nullptr)
    drawing.activeDriver->BlitRows(xByte, y, bytesWide, rows, stride, color, buffer);
}

void VesaBitmapFont::BlitRows(int xByte, int y, int bytesWide, int rows, int stride, uint8_t color,
                              const uint8_t* buffer) {
  if (drawing.activeDriver != nullptr)
    drawing.activeDriver->BlitRows(xByte, y, bytesWide, rows, stride, color, buffer);
}

// The object is made with new and passes to the caller. Both classes forward BlitRows to the
// active driver in the same way.
BitmapFont* NewBitmapFont(bool colors256) {
  if (colors256) return new VesaBitmapFont;
  return new Vga16BitmapFont;
}

}  // namespace hullcat
