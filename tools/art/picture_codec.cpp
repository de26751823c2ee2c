/*
 * Serialises palette-indexed pixels into byte formats. The two hull picture forms share a header
 * that carries the colours, the title is compressed in blocks with its palette behind the pixels,
 * and a tile is stored raw. Colours are written as three DAC values each.
 */
#include "art/picture_codec.h"

#include <array>

namespace hullcat::art {

namespace {

constexpr uint8_t kKind16 = 'P';
constexpr uint8_t kKind256 = 'D';
constexpr size_t kTitleBlockBytes = 8192;
constexpr size_t kShortestRun = 4;
constexpr size_t kLongestRun = 255;

// No colour count is written, so a reader must know it from the kind byte.
void PutHeader(Bytes& out, uint8_t kind, int width, int height, const std::vector<Color>& colors) {
  out.push_back(0);
  out.push_back(kind);
  tools::PutU16(out, static_cast<uint16_t>(width));
  tools::PutU16(out, static_cast<uint16_t>(height));
  for (const Color& c : colors) {
    out.push_back(ToDac(c.r));
    out.push_back(ToDac(c.g));
    out.push_back(ToDac(c.b));
  }
}

// Writes the unpacked size, the escape byte, then literals and triples of escape, run length and
// value.
void PutBlock(Bytes& out, const uint8_t* data, size_t size) {
  std::array<size_t, 256> counts{};
  for (size_t i = 0; i < size; ++i)
    counts[data[i]]++;
  uint8_t escape = 0;
  for (int v = 1; v < 256; ++v) {
    // Ties go to the lowest value, and a value absent from the block has count 0 and costs nothing
    // as escape.
    if (counts[v] < counts[escape]) escape = static_cast<uint8_t>(v);
  }
  tools::PutU16(out, static_cast<uint16_t>(size));
  out.push_back(escape);
  for (size_t i = 0; i < size;) {
    uint8_t value = data[i];
    size_t run = 1;
    // The length must fit one byte: a run of 300 becomes 255 and 45.
    while (i + run < size && run < kLongestRun && data[i + run] == value)
      ++run;
    // A triple takes three bytes, so it saves space from four equal values on. The escape value
    // itself needs a triple even for a single byte, or it would be read as the start of one.
    if (run >= kShortestRun || value == escape) {
      out.insert(out.end(), {escape, static_cast<uint8_t>(run), value});
    } else {
      out.insert(out.end(), run, value);
    }
    i += run;
  }
}

}  // namespace

Bytes EncodePicture16(int width, int height, const std::vector<Color>& colors,
                      const std::vector<uint8_t>& pixels) {
  Bytes out;
  PutHeader(out, kKind16, width, height, colors);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; x += 2) {
      uint8_t left = pixels[size_t(y) * width + x] & 0x0F;
      uint8_t right = x + 1 < width ? pixels[size_t(y) * width + x + 1] & 0x0F : 0;
      // The left pixel goes into the low four bits: 3 and 10 give 0xA3. An odd width leaves the
      // last high half 0.
      out.push_back(static_cast<uint8_t>(left | (right << 4)));
    }
  }
  return out;
}

Bytes EncodePicture256(int width, int height, const std::vector<Color>& colors,
                       const std::vector<uint8_t>& pixels) {
  Bytes out;
  PutHeader(out, kKind256, width, height, colors);
  out.insert(out.end(), pixels.begin(), pixels.begin() + size_t(width) * height);
  return out;
}

Bytes EncodeTitle(const std::vector<uint8_t>& pixels, const std::vector<Color>& palette) {
  Bytes image = pixels;
  for (const Color& c : palette) {
    image.push_back(ToDac(c.r));
    image.push_back(ToDac(c.g));
    image.push_back(ToDac(c.b));
  }
  Bytes out;
  // 64,000 pixels and 768 palette bytes make seven full blocks and one of 7,424 bytes.
  for (size_t start = 0; start < image.size(); start += kTitleBlockBytes) {
    PutBlock(out, image.data() + start, std::min(kTitleBlockBytes, image.size() - start));
  }
  tools::PutU16(out, 0);
  return out;
}

Bytes EncodeTile(int width, int height, const std::vector<uint8_t>& pixels) {
  Bytes out;
  tools::PutU16(out, 0);
  tools::PutU16(out, static_cast<uint16_t>(width));
  tools::PutU16(out, static_cast<uint16_t>(height));
  out.insert(out.end(), pixels.begin(), pixels.begin() + size_t(width) * height);
  return out;
}

}  // namespace hullcat::art
