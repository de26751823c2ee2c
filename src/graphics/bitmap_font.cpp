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

int FloorDiv8(int v) {
  return v >= 0 ? v / 8 : -((7 - v) / 8);
}
int FloorMod8(int v) {
  return v - 8 * FloorDiv8(v);
}

// The bits of the last byte of a glyph row that belong to the glyph.
uint8_t LastByteMask(int width) {
  const int used = width - 8 * (FontView::RowBytes(width) - 1);
  return static_cast<uint8_t>(0xFF << (8 - used));
}

}  // namespace

BitmapFont::~BitmapFont() {
  Release();
}

void BitmapFont::Release() {
  FreeBlock(renderBuffer);
  FreeBlock(data);
  renderBuffer = nullptr;
  data = nullptr;
  renderBufferSize = 0;
  dataSize = 0;
}

void BitmapFont::Load(Stream& stream) {
  Release();
  const int32_t size = stream.GetSize();
  if (size < 0 || static_cast<uint32_t>(size) > kMaxFontDataSize ||
      !RoomAbove(static_cast<uint32_t>(size))) {
    return;
  }
  data = static_cast<uint8_t*>(AllocZeroed(static_cast<uint32_t>(size)));
  if (data == nullptr) return;
  dataSize = static_cast<uint32_t>(size);
  ReadExact(stream, data, static_cast<uint16_t>(size));
  // Glyphs the host failed to read are no font: it stays empty, as without memory.
  if (HostFailed(stream)) {
    Release();
    return;
  }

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
  const FontView font = View();
  int total = 0;
  for (char c : text)
    total += font.GlyphWidth(static_cast<uint8_t>(c));
  return total;
}

int BitmapFont::Height(std::string_view) const {
  if (data == nullptr) return 0;
  return View().Height();
}

void BitmapFont::ClippedTransfer(int xByte, int y, int bytesWide, int rows, uint8_t color) {
  if (activeDriver == nullptr) return;
  int left = 0, top = 0;
  int right = activeDriver->width - 1, bottom = activeDriver->height - 1;
  if (pen.clipText) {
    left = std::max<int>(left, pen.clipLeft);
    top = std::max<int>(top, pen.clipTop);
    right = std::min<int>(right, pen.clipRight);
    bottom = std::min<int>(bottom, pen.clipBottom);
  }
  uint8_t* buffer = renderBuffer;
  const int stride = kRenderBufferStride;
  if (y < top) {
    const int skipped = top - y;
    rows -= skipped;
    if (rows <= 0) return;
    y = top;
    buffer += static_cast<ptrdiff_t>(skipped) * stride;
  }
  rows = std::min(rows, bottom - y + 1);
  if (rows <= 0) return;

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
  const FontView font = View();
  const int height = Height(text);
  if (y > pen.clipBottom || y + height < pen.clipTop || data == nullptr ||
      renderBuffer == nullptr || text.empty() || height == 0 || activeDriver == nullptr) {
    return;
  }
  text = text.substr(0, kMaxTextLength);
  const int rows = std::min<int>(height, static_cast<int>(renderBufferSize) / kRenderBufferStride);

  std::memset(renderBuffer, 0, renderBufferSize);
  const int startBit = FloorMod8(x);
  int bit = startBit;
  int byte = 0;
  int total = 0;
  auto put = [&](int r, int at, uint8_t bits) {
    if (bits != 0 && at >= 0 && at < kRenderBufferStride) {
      renderBuffer[r * kRenderBufferStride + at] |= bits;
    }
  };
  for (char ch : text) {
    const auto c = static_cast<uint8_t>(ch);
    const int w = font.GlyphWidth(c);
    if (w == 0) continue;
    if (const uint8_t* glyph = font.GlyphBitmap(c);
        glyph != nullptr && byte < kRenderBufferStride) {
      const int rowBytes = FontView::RowBytes(w);
      for (int r = 0; r < rows; ++r) {
        for (int k = 0; k < rowBytes; ++k) {
          uint8_t g = glyph[r * rowBytes + k];
          if (k == rowBytes - 1) g &= LastByteMask(w);
          put(r, byte + k, static_cast<uint8_t>(g >> bit));
          if (bit != 0) put(r, byte + k + 1, static_cast<uint8_t>(g << (8 - bit)));
        }
      }
    }
    total += w;
    bit += w;
    byte += bit / 8;
    bit %= 8;
  }
  if (x + total < pen.clipLeft) return;
  const int bytesWide = std::min(byte + (bit != 0 ? 1 : 0), kRenderBufferStride);
  const int xByte = FloorDiv8(x);
  ClippedTransfer(xByte, y, bytesWide, rows, pen.drawColor);

  if (pen.textBackColor != -1) {
    for (uint32_t i = 0; i < renderBufferSize; ++i)
      renderBuffer[i] = static_cast<uint8_t>(~renderBuffer[i]);
    for (int r = 0; r < rows; ++r) {
      uint8_t* row = renderBuffer + r * kRenderBufferStride;
      row[0] &= static_cast<uint8_t>(0xFF >> startBit);
      if (bit != 0 && byte < kRenderBufferStride) row[byte] &= static_cast<uint8_t>(~(0xFF >> bit));
    }
    ClippedTransfer(xByte, y, bytesWide, rows, static_cast<uint8_t>(pen.textBackColor & 0xFF));
  }

  if (!font.HasAccents()) return;
  const auto accentColor = static_cast<uint8_t>(pen.textAccentColor & 0xFF);
  int penX = x;
  for (char ch : text) {
    const auto c = static_cast<uint8_t>(ch);
    const int w = font.GlyphWidth(c);
    if (w == 0) continue;
    const FontView::Accents accents = font.GlyphAccents(c);
    for (int i = 0; i < accents.count; ++i) {
      const int px = penX + ReadI16(accents.pairs + i * kFontAccentPairSize);
      const int py = y + ReadI16(accents.pairs + i * kFontAccentPairSize + 2);
      if (pen.clipText &&
          (px < pen.clipLeft || px > pen.clipRight || py < pen.clipTop || py > pen.clipBottom))
        continue;
      if (px < 0 || py < 0 || px >= activeDriver->width || py >= activeDriver->height) continue;
      activeDriver->PutPixel(px, py, accentColor, kWriteReplace);
    }
    penX += w;
  }
}

void Vga16BitmapFont::BlitRows(int xByte, int y, int bytesWide, int rows, int stride, uint8_t color,
                               const uint8_t* buffer) {
  if (activeDriver != nullptr)
    activeDriver->BlitRows(xByte, y, bytesWide, rows, stride, color, buffer);
}

void VesaBitmapFont::BlitRows(int xByte, int y, int bytesWide, int rows, int stride, uint8_t color,
                              const uint8_t* buffer) {
  if (activeDriver != nullptr)
    activeDriver->BlitRows(xByte, y, bytesWide, rows, stride, color, buffer);
}

BitmapFont* NewBitmapFont(bool colors256) {
  if (colors256) return new VesaBitmapFont;
  return new Vga16BitmapFont;
}

}  // namespace hullcat
