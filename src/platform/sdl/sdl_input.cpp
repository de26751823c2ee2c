#include "platform/sdl/sdl_input.h"

#include "platform/input/keyboard_buffer.h"
#include "platform/input/keyboard_vector.h"
#include "platform/input/mouse_state.h"
#include "platform/sdl/sdl_keys.h"

namespace hullcat::platform {

namespace {

uint8_t ButtonBit(uint8_t sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return kMouseLeft;
    case SDL_BUTTON_RIGHT:
      return kMouseRight;
    case SDL_BUTTON_MIDDLE:
      return kMouseMiddle;
    default:
      return 0;
  }
}

}  // namespace

void SdlInput::Reset() {
  pointer_ = {kScreenWidthPx / 2, kScreenHeightPx / 2};
}

void SdlInput::MoveTo(const PixelRect& screen, int windowX, int windowY) {
  const ScreenPoint to = OutputToScreen(screen, windowX, windowY);
  if (to == pointer_) return;
  MouseMoved(to.x - pointer_.x, to.y - pointer_.y);
  pointer_ = to;
}

void SdlInput::Handle(const SDL_Event& event, const PixelRect& screen) {
  switch (event.type) {
    case SDL_KEYDOWN:
      SetKeyboardFlags(KeyboardFlagsFromSdl(event.key.keysym.mod, KeyboardFlags()));
      if (auto key = HostKeyFromSdl(event.key.keysym)) KeyPressed(*key);
      break;
    case SDL_KEYUP:
      SetKeyboardFlags(KeyboardFlagsFromSdl(event.key.keysym.mod, KeyboardFlags()));
      break;
    case SDL_MOUSEMOTION:
      MoveTo(screen, event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      MoveTo(screen, event.button.x, event.button.y);
      if (uint8_t bit = ButtonBit(event.button.button)) {
        MouseButtonChanged(bit, event.type == SDL_MOUSEBUTTONDOWN);
      }
      break;
    case SDL_MOUSEWHEEL: {
      // SDL counts away from the user; the driver towards.
      int notches = -event.wheel.y;
      if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
      if (notches != 0) MouseWheelTurned(notches);
      break;
    }
    default:
      break;
  }
}

}  // namespace hullcat::platform
