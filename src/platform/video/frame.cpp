/*
 * Builds an RGB copy of the visible picture by sending each pixel through the adapter's current
 * palette. Text mode gives an empty frame of size 0 x 0.
 */
#include "platform/video/frame.h"

#include "platform/video/video_adapter.h"
#include "platform/video/video_memory.h"

namespace hullcat::platform {

Frame CaptureVisibleFrame() {
  Frame frame;
  const VideoMode mode = CurrentVideoMode();
  if (mode == VideoMode::kText) return frame;
  const bool title = mode == VideoMode::kTitle;
  frame.width = title ? kTitleWidth : kSurfaceWidth;
  frame.height = title ? kTitleHeight : kVisibleRows;
  const size_t pixels = static_cast<size_t>(frame.width) * frame.height;
  frame.rgb.resize(pixels * 3);
  frame.indices.resize(pixels);
  size_t i = 0;
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x, ++i) {
      uint8_t index = PixelAt(x, y);
      // A 16-colour pixel selects a palette register, whose value then selects the DAC entry: if
      // register 2 holds 5, pixel 2 shows DAC entry 5.
      if (mode == VideoMode::kVga16) index = PaletteRegister(index & 0x0F);
      const DacEntry dac = Dac(index);
      frame.indices[i] = index;
      frame.rgb[3 * i] = WidenDac(dac.red);
      frame.rgb[3 * i + 1] = WidenDac(dac.green);
      frame.rgb[3 * i + 2] = WidenDac(dac.blue);
    }
  }
  return frame;
}

}  // namespace hullcat::platform
