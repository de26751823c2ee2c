#include "support/scripted_devices.h"

#include "ui/device_seam.h"

namespace hullcat::test {

namespace {

constexpr int kPollsBeforeEsc = 5000;
constexpr uint16_t kEsc = 27;

ScriptedDevices* active = nullptr;

}  // namespace

ScriptedDevices::ScriptedDevices() {
  active = this;
  uiDevices.showMouseCursor = &ScriptedDevices::ShowCursor;
  uiDevices.hideMouseCursor = &ScriptedDevices::HideCursor;
  uiDevices.readKeyMapped = &ScriptedDevices::ReadKey;
  uiDevices.getMouseState = &ScriptedDevices::MouseState;
  uiDevices.wheelDelta = &wheel_;
  uiDevices.shiftState = &ScriptedDevices::ShiftState;
  uiDevices.biosTicks = &ScriptedDevices::Ticks;
}

ScriptedDevices::~ScriptedDevices() {
  uiDevices = UiDevices();
  active = nullptr;
}

ScriptedDevices& ScriptedDevices::Key(int16_t code) {
  steps_.push_back({Kind::kKey, code, 0, 0});
  return *this;
}
ScriptedDevices& ScriptedDevices::Mouse(int x, int y, int buttons) {
  steps_.push_back({Kind::kMouse, x, y, buttons});
  return *this;
}
ScriptedDevices& ScriptedDevices::Wheel(int notches) {
  steps_.push_back({Kind::kWheel, notches, 0, 0});
  return *this;
}
ScriptedDevices& ScriptedDevices::Shift(uint8_t state) {
  steps_.push_back({Kind::kShift, state, 0, 0});
  return *this;
}
ScriptedDevices& ScriptedDevices::Wait(int ticks) {
  if (ticks > 0) steps_.push_back({Kind::kWait, ticks, 0, 0});
  return *this;
}

uint16_t ScriptedDevices::ReadKey() {
  ScriptedDevices& d = *active;
  while (!d.steps_.empty() && d.steps_.front().kind == Kind::kShift) {
    d.shift_ = static_cast<uint8_t>(d.steps_.front().a);
    d.steps_.pop_front();
  }
  if (d.steps_.empty()) {
    ++d.ticks_;
    if (++d.idlePolls_ >= kPollsBeforeEsc) {
      d.ranDry_ = true;
      return kEsc;
    }
    return 0;
  }
  Step& step = d.steps_.front();
  switch (step.kind) {
    case Kind::kKey: {
      const auto code = static_cast<uint16_t>(step.a);
      d.steps_.pop_front();
      return code;
    }
    case Kind::kMouse:
      d.x_ = static_cast<int16_t>(step.a);
      d.y_ = static_cast<int16_t>(step.b);
      d.buttons_ = static_cast<uint16_t>(step.c);
      d.steps_.pop_front();
      return 0;
    case Kind::kWheel:
      d.wheel_ = static_cast<int16_t>(d.wheel_ + step.a);
      d.steps_.pop_front();
      return 0;
    case Kind::kWait:
      ++d.ticks_;
      if (--step.a == 0) d.steps_.pop_front();
      return 0;
    case Kind::kShift:
      break;
  }
  return 0;
}

void ScriptedDevices::MouseState(int16_t& x, int16_t& y, uint16_t& buttons) {
  x = active->x_;
  y = active->y_;
  buttons = active->buttons_;
}

uint8_t ScriptedDevices::ShiftState() {
  return active->shift_;
}

uint32_t ScriptedDevices::Ticks() {
  return active->ticks_;
}

void ScriptedDevices::ShowCursor() {
  ++active->shows_;
}

void ScriptedDevices::HideCursor() {
  ++active->hides_;
}

}  // namespace hullcat::test
