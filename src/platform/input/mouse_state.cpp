#include "platform/input/mouse_state.h"

#include <algorithm>

#include "platform/video/video_adapter.h"

namespace hullcat::platform {

namespace {

constexpr MousePoint kScreenCentre{kSurfaceWidth / 2, kVisibleRows / 2};

struct MouseState {
  bool installed = true;
  bool wheelInstalled = true;
  // Where the driver has the pointer; the motion counters count the way from the
  // place of the last read to here.
  MousePoint pointer = kScreenCentre;
  int motionX = 0;
  int motionY = 0;
  int wheel = 0;
  uint8_t held = 0;
  // Buttons pressed since the last button read, whether or not still held.
  uint8_t pressed = 0;
  // A button went down or up, or the wheel turned, since the last button read.
  bool buttonsChanged = false;
  uint16_t handlerMask = 0;
  MouseEventHandler handler = nullptr;
  uint32_t inputCount = 0;
};

MouseState mouse;

// The counters saturate instead of wrapping when the program does not read them.
int Saturate(long long value, int low, int high) {
  return static_cast<int>(std::clamp<long long>(value, low, high));
}

}  // namespace

uint16_t MouseReset(uint16_t& buttonCount) {
  if (!mouse.installed) {
    buttonCount = 0;
    return 0;
  }
  // The buttons held stay held; only what was counted is forgotten.
  mouse.pointer = kScreenCentre;
  mouse.motionX = mouse.motionY = 0;
  mouse.wheel = 0;
  mouse.pressed = 0;
  mouse.buttonsChanged = false;
  mouse.handlerMask = 0;
  mouse.handler = nullptr;
  buttonCount = kMouseButtonCount;
  return kMouseDriverPresent;
}

uint8_t MouseButtonState(int8_t& wheelMovement) {
  wheelMovement = 0;
  if (!mouse.installed) return 0;
  if (mouse.wheelInstalled) wheelMovement = static_cast<int8_t>(mouse.wheel);
  mouse.wheel = 0;
  const uint8_t buttons = mouse.held | mouse.pressed;
  mouse.pressed = 0;
  mouse.buttonsChanged = false;
  return buttons;
}

void MouseMotion(int16_t& dx, int16_t& dy) {
  dx = dy = 0;
  if (!mouse.installed) return;
  dx = static_cast<int16_t>(mouse.motionX);
  dy = static_cast<int16_t>(mouse.motionY);
  mouse.motionX = mouse.motionY = 0;
}

void MouseSetEventHandler(uint16_t eventMask, MouseEventHandler handler) {
  if (!mouse.installed) return;
  mouse.handlerMask = eventMask;
  mouse.handler = eventMask != 0 ? handler : nullptr;
}

bool MouseEventHandlerInstalled() {
  return mouse.handler != nullptr;
}

uint16_t MouseWheelCheck(uint8_t& capabilities) {
  capabilities = 0;
  if (!mouse.installed || !mouse.wheelInstalled) return 0;
  capabilities = kMouseWheelPresent;
  return kMouseWheelSignature;
}

void SetMouseDriverInstalled(bool installed) {
  mouse.installed = installed;
}

void SetMouseWheelInstalled(bool installed) {
  mouse.wheelInstalled = installed;
}

void MousePointerAt(int x, int y) {
  const MousePoint to{std::clamp(x, 0, kSurfaceWidth - 1), std::clamp(y, 0, kVisibleRows - 1)};
  if (to == mouse.pointer) return;
  ++mouse.inputCount;
  mouse.motionX = Saturate(static_cast<long long>(mouse.motionX) + to.x - mouse.pointer.x,
                           INT16_MIN, INT16_MAX);
  mouse.motionY = Saturate(static_cast<long long>(mouse.motionY) + to.y - mouse.pointer.y,
                           INT16_MIN, INT16_MAX);
  mouse.pointer = to;
}

void MouseMoved(int dx, int dy) {
  // Held to the screen before narrowing, so that no distance can wrap.
  auto along = [](int from, int by, int size) {
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(from) + by, 0, size - 1));
  };
  MousePointerAt(along(mouse.pointer.x, dx, kSurfaceWidth),
                 along(mouse.pointer.y, dy, kVisibleRows));
}

void MouseButtonChanged(uint8_t button, bool down) {
  const uint8_t before = mouse.held;
  if (down) {
    mouse.held |= button;
    mouse.pressed |= button;
  } else {
    mouse.held &= static_cast<uint8_t>(~button);
  }
  if (mouse.held != before || down) {
    mouse.buttonsChanged = true;
    ++mouse.inputCount;
  }
}

void MouseWheelTurned(int notches) {
  mouse.wheel = Saturate(static_cast<long long>(mouse.wheel) + notches, INT8_MIN, INT8_MAX);
  if (notches != 0) {
    mouse.buttonsChanged = true;
    ++mouse.inputCount;
  }
}

MousePoint MousePointerPosition() {
  return mouse.pointer;
}

bool MouseInputPending() {
  if (!mouse.installed) return false;
  return mouse.motionX != 0 || mouse.motionY != 0 || mouse.buttonsChanged;
}

uint32_t MouseInputCount() {
  return mouse.inputCount;
}

void ResetMouseHardware() {
  mouse = MouseState{};
}

}  // namespace hullcat::platform
