// SDL's keyboard and mouse events turned into the keyboard buffer, the keyboard
// flags and the mouse state.
//
// Keys go by their place on the keyboard (the scan code), characters by the user's
// own layout: a key of the main block pressed without Ctrl and Alt types what the
// host's text input says it typed (so "/", "%", "<", "*" and "é" arrive as typed on
// a German or French keyboard), with the scan code of the key's place. With Ctrl
// or Alt the key is a combination of its place, as the BIOS makes it, and the text
// SDL reports for it is dropped. The right Alt key is AltGr where it types a
// character of its own (the text differs from what the key types alone), else Alt.
// Keypad keys, function keys, cursor keys and the keys that control (Enter, Tab,
// Backspace, Esc) go by place alone. Alt+Enter toggles full screen and is not passed
// on.
//
// The mouse is reported as the screen pixel under the host pointer, held to the
// screen's edges (WindowToScreen); the mouse state counts the motion from there.
#pragma once

#include <SDL.h>

#include <optional>

#include "platform/backend/display_geometry.h"
#include "platform/input/host_keys.h"

namespace hullcat::platform {

class SdlInput {
 public:
  // `screen` is where the screen lies in the window.
  void Handle(const SDL_Event& event, const WindowMapping& screen);
  // The end of a batch of events: a key held back for its text that got none is
  // passed on as the combination it is.
  void Flush();
  // The host pointer is at this window point (it may lie outside the window).
  void PointerAt(const WindowMapping& screen, int windowX, int windowY);
  // Whether Alt+Enter was pressed since the last call.
  bool TakeFullscreenToggle();

 private:
  void KeyDown(const SDL_KeyboardEvent& key);
  void Text(const char* utf8);
  void PressHeldBackKey();

  // The key whose character the next text event brings.
  std::optional<HostKey> textKey_;
  // A key pressed with the right Alt: AltGr if its text is a character of its own.
  struct RightAltKey {
    HostKey key;
    SDL_Keycode plain;  // what the key types alone in the user's layout
    uint8_t flags;      // the keyboard flags when it was pressed
  };
  std::optional<RightAltKey> rightAltKey_;
  // The text event of the key just passed on is not a character.
  bool dropText_ = false;
  bool fullscreenToggle_ = false;
};

}  // namespace hullcat::platform
