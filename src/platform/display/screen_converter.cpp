#include "platform/display/screen_converter.h"

#include <cstring>

#include "platform/display/display_geometry.h"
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

// For every byte of a plane, its eight bits spread to bit 0 of eight bytes, the
// leftmost pixel (bit 7) in the lowest byte.
struct PlaneSpread {
  std::array<uint64_t, 256> bits{};
  PlaneSpread() {
    for (int b = 0; b < 256; ++b) {
      uint64_t spread = 0;
      for (int i = 0; i < 8; ++i)
        spread |= static_cast<uint64_t>((b >> (7 - i)) & 1) << (8 * i);
      bits[b] = spread;
    }
  }
};

const PlaneSpread kSpread;

void ConvertPlanes(const VgaPlanes& planes, const std::array<uint32_t, 256>& colors,
                   uint32_t* screen) {
  const uint8_t* p0 = planes.Plane(0);
  const uint8_t* p1 = planes.Plane(1);
  const uint8_t* p2 = planes.Plane(2);
  const uint8_t* p3 = planes.Plane(3);
  constexpr int kBytes = kPlaneBytesPerRow * kScreenHeightPx;
  for (int i = 0; i < kBytes; ++i) {
    const uint64_t pixels = kSpread.bits[p0[i]] | kSpread.bits[p1[i]] << 1 |
                            kSpread.bits[p2[i]] << 2 | kSpread.bits[p3[i]] << 3;
    uint32_t* out = screen + static_cast<ptrdiff_t>(i) * 8;
    for (int k = 0; k < 8; ++k)
      out[k] = colors[(pixels >> (8 * k)) & 0x0F];
  }
}

void ConvertLinear(const uint8_t* memory, size_t size, const std::array<uint32_t, 256>& colors,
                   uint32_t* screen) {
  const size_t shown = size < kScreenPixels ? size : kScreenPixels;
  for (size_t i = 0; i < shown; ++i)
    screen[i] = colors[memory[i]];
  // A card with less memory than the screen shows black below its end.
  for (size_t i = shown; i < kScreenPixels; ++i)
    screen[i] = 0;
}

void ConvertTitle(const uint8_t* memory, const std::array<uint32_t, 256>& colors,
                  uint32_t* screen) {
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
  switch (mode) {
    case VideoMode::kVga16:
      RefreshColors(mode);
      ConvertPlanes(VgaHardware(), colors_, screen);
      return true;
    case VideoMode::kVesa256: {
      RefreshColors(mode);
      const VesaMemory& vesa = *VesaHardware();
      ConvertLinear(vesa.Linear(), vesa.Size(), colors_, screen);
      return true;
    }
    case VideoMode::kTitle:
      if (VideoMemorySize() < static_cast<size_t>(kTitleWidth) * kTitleHeight) return false;
      RefreshColors(mode);
      ConvertTitle(VideoMemory(), colors_, screen);
      return true;
    default:
      return false;
  }
}

}  // namespace hullcat::platform
