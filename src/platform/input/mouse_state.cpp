#include "platform/input/mouse_state.h"

#include <algorithm>

namespace hullcat::platform {

namespace {

struct MouseState {
  int motionX = 0;
  int motionY = 0;
  int wheel = 0;
  uint8_t held = 0;
  // Buttons pressed since the last button read, whether or not still held.
  uint8_t pressed = 0;
};

MouseState mouse;

// The counters saturate instead of wrapping when the program does not read them.
int Saturate(long long value, int low, int high) {
  return static_cast<int>(std::clamp<long long>(value, low, high));
}

}  // namespace

uint16_t MouseReset(uint16_t& buttonCount) {
  // The buttons held stay held; only what was counted is forgotten.
  const uint8_t held = mouse.held;
  mouse = MouseState{};
  mouse.held = held;
  buttonCount = kMouseButtonCount;
  return kMouseDriverPresent;
}

uint8_t MouseButtonState(int8_t& wheelMovement) {
  wheelMovement = static_cast<int8_t>(mouse.wheel);
  mouse.wheel = 0;
  uint8_t buttons = mouse.held | mouse.pressed;
  mouse.pressed = 0;
  return buttons;
}

void MouseMotion(int16_t& dx, int16_t& dy) {
  dx = static_cast<int16_t>(mouse.motionX);
  dy = static_cast<int16_t>(mouse.motionY);
  mouse.motionX = mouse.motionY = 0;
}

uint16_t MouseWheelCheck(uint8_t& capabilities) {
  capabilities = kMouseWheelPresent;
  return kMouseWheelSignature;
}

void MouseMoved(int dx, int dy) {
  mouse.motionX = Saturate(static_cast<long long>(mouse.motionX) + dx, INT16_MIN, INT16_MAX);
  mouse.motionY = Saturate(static_cast<long long>(mouse.motionY) + dy, INT16_MIN, INT16_MAX);
}

void MouseButtonChanged(uint8_t button, bool down) {
  if (down) {
    mouse.held |= button;
    mouse.pressed |= button;
  } else {
    mouse.held &= static_cast<uint8_t>(~button);
  }
}

void MouseWheelTurned(int notches) {
  mouse.wheel = Saturate(static_cast<long long>(mouse.wheel) + notches, INT8_MIN, INT8_MAX);
}

}  // namespace hullcat::platform
