#include "platform/display/screen_converter.h"

#include <bit>
#include <cstring>

#include "platform/backend/display_geometry.h"
#include "platform/video/frame.h"
#include "platform/video/vesa_memory.h"
#include "platform/video/vga_planes.h"

namespace hullcat::platform {

namespace {

constexpr int kPlaneBytesPerRow = kScreenWidthPx / 8;

uint32_t Rgb(DacEntry dac) {
  return static_cast<uint32_t>(WidenDac(dac.red)) << 16 |
         static_cast<uint32_t>(WidenDac(dac.green)) << 8 | WidenDac(dac.blue);
}

// For every byte of a plane, its eight bits as bit 0 of eight nibbles of a 32-bit
// value, the leftmost pixel (bit 7) in the lowest nibble: the four planes shifted by
// their plane number and ORed give the eight pixels' colour numbers.
struct PlaneSpread {
  std::array<uint32_t, 256> nibbles{};
  PlaneSpread() {
    for (int b = 0; b < 256; ++b) {
      uint32_t spread = 0;
      for (int i = 0; i < 8; ++i)
        spread |= static_cast<uint32_t>((b >> (7 - i)) & 1) << (4 * i);
      nibbles[b] = spread;
    }
  }
};

const PlaneSpread kSpread;

// Two neighbouring pixels at once: byte p of the nibbles holds the colours of pixels
// 2p (low nibble) and 2p + 1, and the table gives both screen pixels.
void ConvertPlanes(const VgaPlanes& planes, const uint64_t* pairs, uint32_t* screen) {
  const uint32_t* words = planes.PlaneWords();
  constexpr int kBytes = kPlaneBytesPerRow * kScreenHeightPx;
  for (int i = 0; i < kBytes; ++i, screen += 8) {
    const uint32_t w = words[i];
    const uint32_t pixels = kSpread.nibbles[w & 0xFF] | kSpread.nibbles[(w >> 8) & 0xFF] << 1 |
                            kSpread.nibbles[(w >> 16) & 0xFF] << 2 | kSpread.nibbles[w >> 24] << 3;
    for (int k = 0; k < 4; ++k)
      std::memcpy(screen + 2 * k, &pairs[(pixels >> (8 * k)) & 0xFF], sizeof(uint64_t));
  }
}

void ConvertLinear(const uint8_t* memory, size_t size, const uint32_t* colors, uint32_t* screen) {
  const size_t shown = size < kScreenPixels ? size : kScreenPixels;
  for (size_t i = 0; i < shown; ++i)
    screen[i] = colors[memory[i]];
  // A card with less memory than the screen shows black below its end.
  for (size_t i = shown; i < kScreenPixels; ++i)
    screen[i] = 0;
}

void ConvertTitle(const uint8_t* memory, const uint32_t* colors, uint32_t* screen) {
  constexpr int kWiden = kScreenWidthPx / kTitleWidth;
  for (int y = 0; y < kScreenHeightPx; ++y) {
    const uint8_t* from = memory + static_cast<ptrdiff_t>(TitleRowForScreenRow(y)) * kTitleWidth;
    uint32_t* out = screen + static_cast<ptrdiff_t>(y) * kScreenWidthPx;
    for (int x = 0; x < kTitleWidth; ++x) {
      const uint32_t c = colors[from[x]];
      for (int k = 0; k < kWiden; ++k)
        out[kWiden * x + k] = c;
    }
  }
}

}  // namespace

void ScreenConverter::RefreshColors(VideoMode mode) {
  const uint32_t paletteCount = PaletteChangeCount();
  if (colorsValid_ && mode == colorsMode_ && paletteCount == colorsPaletteCount_) return;
  if (mode == VideoMode::kVga16) {
    // Only the low four bits of a pixel exist.
    for (int i = 0; i < 256; ++i)
      colors_[i] = Rgb(Dac(PaletteRegister(static_cast<uint8_t>(i & 0x0F))));
    for (int i = 0; i < 256; ++i) {
      const std::array<uint32_t, 2> pair = {colors_[i & 0x0F], colors_[i >> 4]};
      pairs_[i] = std::bit_cast<uint64_t>(pair);
    }
  } else {
    for (int i = 0; i < 256; ++i)
      colors_[i] = Rgb(Dac(static_cast<uint8_t>(i)));
  }
  colorsValid_ = true;
  colorsMode_ = mode;
  colorsPaletteCount_ = paletteCount;
}

bool ScreenConverter::Convert(uint32_t* screen) {
  const VideoMode mode = CurrentVideoMode();
  if (mode == VideoMode::kText) return false;
  if (mode == VideoMode::kTitle &&
      VideoMemorySize() < static_cast<size_t>(kTitleWidth) * kTitleHeight) {
    return false;
  }
  RefreshColors(mode);
  // A copy on the stack: the compiler then knows the screen's stores leave it alone.
  uint32_t colors[256];
  std::memcpy(colors, colors_.data(), sizeof colors);
  switch (mode) {
    case VideoMode::kVga16: {
      uint64_t pairs[256];
      std::memcpy(pairs, pairs_.data(), sizeof pairs);
      ConvertPlanes(VgaHardware(), pairs, screen);
      break;
    }
    case VideoMode::kVesa256: {
      const VesaMemory& vesa = *VesaHardware();
      ConvertLinear(vesa.Linear(), vesa.Size(), colors, screen);
      break;
    }
    default:
      ConvertTitle(VideoMemory(), colors, screen);
      break;
  }
  return true;
}

}  // namespace hullcat::platform
