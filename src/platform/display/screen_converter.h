// The visible screen as the back ends show it: 640 x 480 pixels of 0x00RRGGBB,
// converted straight from the adapter's video memory into a buffer of the caller.
//
// A table of the colours of every pixel value (through the palette registers in
// 16-colour mode, the DAC in every mode) is built when the palette or the mode has
// changed since the last conversion, so a frame costs one table look-up a pixel:
// the planes of mode 12h give eight pixels per byte of each plane, looked up two at
// a time in a table of colour pairs built with the colours; the linear memory
// of the VESA mode is read as it is; the 320 x 200 title fills the same 4:3 area it
// filled on a monitor, every pixel two wide and, row by row, two or three high.
#pragma once

#include <array>
#include <cstdint>

#include "platform/video/video_adapter.h"

namespace hullcat::platform {

constexpr int kScreenPixels = 640 * 480;

class ScreenConverter {
 public:
  // Converts the current picture into `screen` (kScreenPixels values, rows of 640);
  // false, with `screen` untouched, in text mode.
  bool Convert(uint32_t* screen);

 private:
  void RefreshColors(VideoMode mode);

  std::array<uint32_t, 256> colors_{};
  // 16-colour mode: for every two colour numbers (the left pixel's in the low
  // nibble) the two screen pixels as they lie in memory.
  std::array<uint64_t, 256> pairs_{};
  bool colorsValid_ = false;
  VideoMode colorsMode_ = VideoMode::kText;
  uint32_t colorsPaletteCount_ = 0;
};

}  // namespace hullcat::platform
