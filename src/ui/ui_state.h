// The state of the event handling, the window stack and the widgets, and the reset
// of the whole ui subsystem.
#pragma once

#include <cstdint>

#include "ui/input_state.h"

namespace hullcat {

class Window;

// `ui = {}` is the state at the start of the program: no prefix argument, no mouse
// history, the pointer off (without hiding it), no window on the stack (the windows
// are forgotten, not deleted).
struct UiState {
  // The input state (input_state.h).
  int16_t prefixArg = kNoPrefixArg;  // -1 when none
  int16_t doubleClickCountdown = 0;
  // The last reported mouse event (the button set without the double-click bit).
  int16_t lastMouseX = 0, lastMouseY = 0, lastMouseButtons = 0;
  int16_t lastReleaseX = 0, lastReleaseY = 0;
  // The next raw read reports a mouse event even if nothing changed.
  bool forceMouseEvent = false;
  // The pointer is switched on by the event handling.
  bool pointerShown = false;
  // The pointer may be switched on at all (always so in this program).
  bool pointerEnabled = true;

  // The window stack (window_stack.h).
  Window* topWindow = nullptr;
  // The top window is a pass window standing in for a lazily closed window.
  bool deferredClose = false;

  // The built-in button style set of tall buttons in 256-colour mode (1 or 2).
  uint8_t buttonStyleSet = 1;
};

extern UiState ui;

// The event handling and the window stack back to their state at program start:
// an empty queue, `ui = {}`, and no pending choices (they are given back).
void ResetUiState();

}  // namespace hullcat
