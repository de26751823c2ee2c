/*
 * Sorts SDL events into key presses, typed text and mouse changes. KeyDown decides whether a key
 * is passed on at once or waits for the text event after it, and leaves that decision in textKey_,
 * rightAltKey_ and dropText_ for Text to act on. A key held back with the right Alt is settled by
 * its text, by the next other event or by Flush, so Flush has to follow each batch.
 */
#include "platform/sdl/sdl_input.h"

#include "platform/host/cp437.h"
#include "platform/input/keyboard_buffer.h"
#include "platform/input/keyboard_vector.h"
#include "platform/input/mouse_state.h"
#include "platform/input/typed_text.h"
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

char32_t Lower(char32_t c) {
  return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c;
}

}  // namespace

void SdlInput::PointerAt(const WindowMapping& screen, int windowX, int windowY) {
  const ScreenPoint to = WindowToScreen(screen, windowX, windowY);
  MousePointerAt(to.x, to.y);
}

bool SdlInput::TakeFullscreenToggle() {
  const bool toggle = fullscreenToggle_;
  fullscreenToggle_ = false;
  return toggle;
}

void SdlInput::Flush() {
  PressHeldBackKey();
}

// The translation behind KeyPressed works from the shared keyboard flags, so those of the moment
// of the press are put in place for the call and the current ones restored after it.
void SdlInput::PressHeldBackKey() {
  if (!rightAltKey_) return;
  const RightAltKey held = *rightAltKey_;
  rightAltKey_.reset();
  const uint8_t flags = KeyboardFlags();
  SetKeyboardFlags(held.flags);
  KeyPressed(held.key);
  SetKeyboardFlags(flags);
}

void SdlInput::KeyDown(const SDL_KeyboardEvent& event) {
  textKey_.reset();
  const uint16_t mod = event.keysym.mod;
  SetKeyboardFlags(KeyboardFlagsFromSdl(mod, KeyboardFlags()));
  const std::optional<HostKey> key = HostKeyFromSdl(event.keysym.scancode);
  if (!key) return;
  const bool ctrl = (mod & KMOD_CTRL) != 0;
  const bool leftAlt = (mod & KMOD_LALT) != 0;
  const bool rightAlt = (mod & (KMOD_RALT | KMOD_MODE)) != 0;
  dropText_ = true;
  if ((leftAlt || rightAlt) && !ctrl && (*key == HostKey::kEnter || *key == HostKey::kPadEnter)) {
    // Auto-repeat of a held Enter must not flip the mode back and forth.
    if (event.repeat == 0) fullscreenToggle_ = true;
    return;
  }
  if (TypesCharacter(*key)) {
    if (!ctrl && !leftAlt && !rightAlt) {
      textKey_ = key;
      dropText_ = false;
      return;
    }
    // Ctrl may be down as well here; only the left Alt rules out a character.
    if (rightAlt && !leftAlt) {
      rightAltKey_ = RightAltKey{*key, event.keysym.sym, KeyboardFlags()};
      dropText_ = false;
      return;
    }
  }
  KeyPressed(*key);
}

void SdlInput::Text(const char* utf8) {
  if (dropText_) {
    dropText_ = false;
    return;
  }
  if (rightAltKey_) {
    const std::u32string typed = Utf8ToCodePoints(utf8);
    // With AltGr+Q typing "@" the text differs from the plain q and goes in as a character; "q" or
    // "Q" makes it Alt+Q.
    if (typed.empty() || Lower(typed[0]) == static_cast<char32_t>(rightAltKey_->plain)) {
      PressHeldBackKey();
      return;
    }
    const HostKey key = rightAltKey_->key;
    rightAltKey_.reset();
    TypeText(utf8, key);
    return;
  }
  TypeText(utf8, textKey_);
  textKey_.reset();
}

void SdlInput::Handle(const SDL_Event& event, const WindowMapping& screen) {
  if (event.type == SDL_TEXTINPUT) {
    Text(event.text.text);
    return;
  }
  // A text event belongs to the key press just before it.
  PressHeldBackKey();
  // An unused drop ends here, so that it cannot swallow later text.
  if (event.type != SDL_KEYDOWN) dropText_ = false;
  switch (event.type) {
    case SDL_KEYDOWN:
      KeyDown(event.key);
      break;
    case SDL_KEYUP:
      SetKeyboardFlags(KeyboardFlagsFromSdl(event.key.keysym.mod, KeyboardFlags()));
      break;
    case SDL_MOUSEMOTION:
      PointerAt(screen, event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // The place goes first, so that the pointer is already at the click when the button changes.
      PointerAt(screen, event.button.x, event.button.y);
      if (uint8_t bit = ButtonBit(event.button.button)) {
        MouseButtonChanged(bit, event.type == SDL_MOUSEBUTTONDOWN);
      }
      break;
    case SDL_MOUSEWHEEL: {
      // SDL counts away from the user; the driver towards.
      int notches = -event.wheel.y;
      // One notch away from the user gives y 1 and so -1; flipped, y is -1 and the second negation
      // gives -1 again.
      if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
      if (notches != 0) MouseWheelTurned(notches);
      break;
    }
    default:
      break;
  }
}

}  // namespace hullcat::platform
