#include "ui/input_state.h"

#include "devices/mouse_driver.h"

namespace hullcat {

int16_t prefixArg = kNoPrefixArg;
int16_t doubleClickCountdown = 0;
int16_t lastMouseX = 0, lastMouseY = 0, lastMouseButtons = 0;
int16_t lastReleaseX = 0, lastReleaseY = 0;
bool forceMouseEvent = false;
bool pointerShown = false;
bool pointerEnabled = true;

int16_t TakePrefixArg() {
  const int16_t value = prefixArg;
  prefixArg = kNoPrefixArg;
  return value;
}

void ResetInputState() {
  doubleClickCountdown = 0;
  prefixArg = kNoPrefixArg;
}

void ForceMouseEvent() {
  forceMouseEvent = true;
}

void ShowPointer() {
  if (!pointerEnabled || pointerShown) return;
  pointerShown = true;
  ShowMouseCursor();
}

void HidePointer() {
  if (!pointerShown) return;
  pointerShown = false;
  HideMouseCursor();
}

void ClearInputState() {
  ResetInputState();
  lastMouseX = lastMouseY = lastMouseButtons = 0;
  lastReleaseX = lastReleaseY = 0;
  forceMouseEvent = false;
  pointerShown = false;
  pointerEnabled = true;
}

}  // namespace hullcat
