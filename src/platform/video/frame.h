// The visible picture of the emulated adapter as 8-bit RGB pixels: what a monitor
// would show. Screenshots and the tools take it; tests grab it.
#pragma once

#include <cstdint>
#include <vector>

namespace hullcat::platform {

struct Frame {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;  // width * height * 3
  // The palette index of every pixel (after the EGA palette registers in 16-colour
  // mode), for tests that compare colours by index.
  std::vector<uint8_t> indices;
};

// 6-bit DAC value widened to 8 bits.
inline uint8_t WidenDac(uint8_t v) {
  return static_cast<uint8_t>((v << 2) | (v >> 4));
}

// The visible screen: 640 x 480 in the 640-wide modes, 320 x 200 in the title mode,
// empty in text mode.
Frame CaptureVisibleFrame();

}  // namespace hullcat::platform
