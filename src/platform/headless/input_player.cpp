#include "platform/headless/input_player.h"

#include "platform/host/quit_request.h"
#include "platform/input/keyboard_buffer.h"
#include "platform/input/keyboard_vector.h"
#include "platform/input/mouse_state.h"

namespace hullcat::platform {

void InputPlayer::Tick() {
  if (waitTicks_ > 0) {
    --waitTicks_;
    return;
  }
  if (next_ == steps_.size()) {
    if (!finished_ && !KeystrokeWaiting()) {
      finished_ = true;
      RequestQuit();
    }
    return;
  }
  const ScriptStep& step = steps_[next_];
  switch (step.kind) {
    case ScriptStep::Kind::kKey: {
      if (KeystrokeWaiting()) return;
      const uint8_t flags = KeyboardFlags();
      SetKeyboardFlags(flags | step.heldFlags);
      KeyPressed(step.key);
      SetKeyboardFlags(flags);
      break;
    }
    case ScriptStep::Kind::kWait:
      // This tick is the first of those waited.
      waitTicks_ = step.first - 1;
      break;
    case ScriptStep::Kind::kMove:
      MouseMoved(step.first, step.second);
      break;
    case ScriptStep::Kind::kPress:
    case ScriptStep::Kind::kRelease:
      MouseButtonChanged(static_cast<uint8_t>(step.first), step.kind == ScriptStep::Kind::kPress);
      break;
    case ScriptStep::Kind::kWheel:
      MouseWheelTurned(step.first);
      break;
  }
  ++next_;
}

}  // namespace hullcat::platform
