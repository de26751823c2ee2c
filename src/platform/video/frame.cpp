#include "platform/video/frame.h"

#include "platform/video/video_adapter.h"

namespace hullcat::platform {

Frame CaptureVisibleFrame() {
  Frame frame;
  VideoMode mode = CurrentVideoMode();
  const uint8_t* memory = VideoMemory();
  if (mode == VideoMode::kText || memory == nullptr) return frame;
  const bool title = mode == VideoMode::kTitle;
  frame.width = title ? kTitleWidth : kSurfaceWidth;
  frame.height = title ? kTitleHeight : kVisibleRows;
  const size_t pixels = static_cast<size_t>(frame.width) * frame.height;
  frame.rgb.resize(pixels * 3);
  frame.indices.resize(pixels);
  for (size_t i = 0; i < pixels; ++i) {
    uint8_t index = memory[i];
    if (mode == VideoMode::kVga16) index = PaletteRegister(index & 0x0F);
    DacEntry dac = Dac(index);
    frame.indices[i] = index;
    frame.rgb[3 * i] = WidenDac(dac.red);
    frame.rgb[3 * i + 1] = WidenDac(dac.green);
    frame.rgb[3 * i + 2] = WidenDac(dac.blue);
  }
  return frame;
}

}  // namespace hullcat::platform
