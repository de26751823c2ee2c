#include "platform/display/platform_state.h"

#include <cstdint>

#include "platform/display/display.h"
#include "platform/host/quit_request.h"
#include "platform/input/keyboard_buffer.h"
#include "platform/input/keyboard_vector.h"
#include "platform/input/mouse_state.h"
#include "platform/video/vbe_bios.h"
#include "platform/video/video_adapter.h"

namespace hullcat::platform {

namespace {

void ResetMouse() {
  // A driver reset keeps held buttons held, so they are let go first; the reads
  // then drop motion and wheel counts left over.
  for (uint8_t button : {kMouseLeft, kMouseRight, kMouseMiddle})
    MouseButtonChanged(button, false);
  uint16_t buttons = 0;
  MouseReset(buttons);
  int16_t dx = 0, dy = 0;
  MouseMotion(dx, dy);
  int8_t wheel = 0;
  MouseButtonState(wheel);
}

}  // namespace

void ResetPlatformState() {
  StopDisplay();
  BiosSetMode(kBiosModeText);
  VbeConfiguration() = {};
  ClearKeyboardBuffer();
  SetKeyboardFlags(0);
  SetKeyboardVector(nullptr);
  ResetMouse();
  ClearQuitRequest();
}

}  // namespace hullcat::platform
