/*
 * Guards the input fields in `ui`: pointerShown mirrors the last cursor call, so a repeated show
 * or hide never reaches the mouse driver, and reading the prefix argument uses it up.
 */
#include "ui/input_state.h"

#include "devices/mouse_driver.h"
#include "ui/ui_state.h"

namespace hullcat {

int16_t TakePrefixArg() {
  const int16_t value = ui.prefixArg;
  ui.prefixArg = kNoPrefixArg;
  return value;
}

void ResetInputState() {
  ui.doubleClickCountdown = 0;
  ui.prefixArg = kNoPrefixArg;
}

void ForceMouseEvent() {
  ui.forceMouseEvent = true;
}

void ShowPointer() {
  if (!ui.pointerEnabled || ui.pointerShown) return;
  ui.pointerShown = true;
  ShowMouseCursor();
}

void HidePointer() {
  if (!ui.pointerShown) return;
  ui.pointerShown = false;
  HideMouseCursor();
}

}  // namespace hullcat
