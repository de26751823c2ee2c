/*
 * Feeds parsed script steps into the emulated keyboard and mouse, at most one step per call of
 * Tick. Each tick first lets go of modifiers whose key has been read, then serves a running wait,
 * then plays the next step or ends the run. A key step that finds the buffer occupied stays
 * current and is tried again on the next tick.
 */
#include "platform/headless/input_player.h"

#include "platform/host/quit_request.h"
#include "platform/input/keyboard_buffer.h"
#include "platform/input/keyboard_vector.h"
#include "platform/input/mouse_state.h"
#include "platform/input/typed_text.h"

namespace hullcat::platform {

namespace {

bool TakesAKey(ScriptStep::Kind kind) {
  return kind == ScriptStep::Kind::kKey || kind == ScriptStep::Kind::kCharacter;
}

}  // namespace

void InputPlayer::Tick() {
  // Done ahead of the wait check, so modifiers are let go during a wait as well.
  if (heldFlags_ != 0 && !KeystrokeWaiting()) {
    SetKeyboardFlags(KeyboardFlags() & static_cast<uint8_t>(~heldFlags_));
    heldFlags_ = 0;
  }
  // `wait 3` leaves 2 here: its own tick and the next two pass, and the following step plays on
  // the fourth.
  if (waitTicks_ > 0) {
    --waitTicks_;
    return;
  }
  if (next_ == steps_.size()) {
    // finished_ keeps the request to quit from being repeated on later ticks.
    if (!finished_ && !KeystrokeWaiting()) {
      finished_ = true;
      RequestQuit();
    }
    return;
  }
  const ScriptStep& step = steps_[next_];
  if (TakesAKey(step.kind) && (KeystrokeWaiting() || heldFlags_ != 0)) return;
  Play(step);
  ++next_;
}

void InputPlayer::Play(const ScriptStep& step) {
  switch (step.kind) {
    case ScriptStep::Kind::kKey: {
      const uint8_t flags = KeyboardFlags();
      // Only the bits this step adds are recorded, so a flag that was already set stays set after
      // the key is read.
      heldFlags_ = step.heldFlags & static_cast<uint8_t>(~flags);
      SetKeyboardFlags(flags | step.heldFlags);
      KeyPressed(step.key);
      if (!KeystrokeWaiting()) {
        // Nothing for the program to read (a key the BIOS ignores): let go at once.
        SetKeyboardFlags(flags);
        heldFlags_ = 0;
      }
      break;
    }
    case ScriptStep::Kind::kCharacter:
      TypeCharacter(static_cast<char32_t>(step.first), std::nullopt);
      break;
    case ScriptStep::Kind::kWait:
      // This tick is the first of those waited.
      waitTicks_ = step.first - 1;
      break;
    case ScriptStep::Kind::kMove:
      MouseMoved(step.first, step.second);
      break;
    case ScriptStep::Kind::kMoveTo:
      MousePointerAt(step.first, step.second);
      break;
    case ScriptStep::Kind::kClick:
      MousePointerAt(step.first, step.second);
      MouseButtonChanged(static_cast<uint8_t>(step.button), true);
      MouseButtonChanged(static_cast<uint8_t>(step.button), false);
      break;
    case ScriptStep::Kind::kPress:
    case ScriptStep::Kind::kRelease:
      MouseButtonChanged(static_cast<uint8_t>(step.first), step.kind == ScriptStep::Kind::kPress);
      break;
    case ScriptStep::Kind::kWheel:
      MouseWheelTurned(step.first);
      break;
    case ScriptStep::Kind::kShot:
      if (shot_ != nullptr) shot_(step.path);
      break;
    case ScriptStep::Kind::kQuit:
      RequestQuit();
      break;
  }
}

}  // namespace hullcat::platform
