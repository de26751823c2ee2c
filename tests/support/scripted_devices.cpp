/*
 * Queues input steps and feeds them to the emulated keyboard and mouse from the platform's idle
 * hook. The methods that add steps return the object, so a script can be written as one chain;
 * nothing reaches the machine until the program idles. Construction and destruction both clear the
 * input state and any quit request, so nothing carries over between tests.
 */
#include "support/scripted_devices.h"

#include <stdexcept>

#include "devices/mouse_driver.h"
#include "platform/host/clock.h"
#include "platform/host/quit_request.h"
#include "platform/input/keyboard_buffer.h"
#include "platform/input/keyboard_vector.h"
#include "platform/input/mouse_state.h"

namespace hullcat::test {

namespace {

// Both limits count idles after the script's end: from the 5000th on a quit is requested, and the
// 10000th throws.
constexpr int kIdlesBeforeQuit = 5000;
constexpr int kIdlesBeforeFailure = 10000;
constexpr int kMouseButtons[] = {platform::kMouseLeft, platform::kMouseRight,
                                 platform::kMouseMiddle};

// The idle hook is a static function, so it finds its object here. One object can be in use at a
// time, because any destructor clears both this pointer and the hook.
ScriptedDevices* active = nullptr;

void ResetMachine() {
  ResetMouse();
  platform::ResetMouseHardware();
  platform::ClearKeyboardBuffer();
  platform::SetKeyboardFlags(0);
  platform::ClearQuitRequest();
}

}  // namespace

ScriptedDevices::ScriptedDevices() {
  ResetMachine();
  platform::UseVirtualClock(true);
  platform::SetIdleHook(&ScriptedDevices::Idle);
  active = this;
}

ScriptedDevices::~ScriptedDevices() {
  active = nullptr;
  platform::SetIdleHook(nullptr);
  platform::UseVirtualClock(false);
  ResetMachine();
}

ScriptedDevices& ScriptedDevices::Key(int16_t code) {
  // Going through uint16_t keeps a code with its top bit set positive in the int field.
  steps_.push_back({Kind::kKey, static_cast<uint16_t>(code), 0, 0});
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

void ScriptedDevices::Idle() {
  if (active != nullptr) active->PlayNext();
}

void ScriptedDevices::PlayNext() {
  // Shift steps use up no idle: all those at the front are applied, then the step after them plays
  // in the same call.
  while (!steps_.empty() && steps_.front().kind == Kind::kShift) {
    platform::SetKeyboardFlags(static_cast<uint8_t>(steps_.front().a));
    steps_.pop_front();
  }
  if (steps_.empty()) {
    ++idleAfterScript_;
    // Tested before the lower limit, which also holds by this point.
    if (idleAfterScript_ >= kIdlesBeforeFailure) throw std::runtime_error("the script ran dry");
    if (idleAfterScript_ >= kIdlesBeforeQuit) {
      ranDry_ = true;
      platform::RequestQuit();
    }
    return;
  }
  Step& step = steps_.front();
  switch (step.kind) {
    case Kind::kKey:
      // Scan code high, character low: the program reads back exactly this code.
      platform::StoreKeystroke(static_cast<uint16_t>(step.a));
      break;
    case Kind::kMouse:
      platform::MousePointerAt(step.a, step.b);
      for (int button : kMouseButtons) {
        const bool down = (step.c & button) != 0;
        // Only buttons that differ from the last set are reported. Going from 1 to 3 reports bit 1
        // as pressed and says nothing of bit 0, which is still held.
        if (down != ((buttons_ & button) != 0)) {
          platform::MouseButtonChanged(static_cast<uint8_t>(button), down);
        }
      }
      buttons_ = static_cast<uint8_t>(step.c);
      break;
    case Kind::kWheel:
      platform::MouseWheelTurned(step.a);
      break;
    case Kind::kWait:
      // The count is lowered in the queued step itself. Wait(3) returns early on two idles, and
      // the third removes the step.
      if (--step.a > 0) return;
      break;
    case Kind::kShift:
      break;
  }
  steps_.pop_front();
}

}  // namespace hullcat::test
