/*
 * Forwards device calls through the function pointers of one shared global table, checking an
 * entry before using it. A missing entry yields a neutral result, so callers need no checks of
 * their own.
 */
#include "ui/device_seam.h"

namespace hullcat {

UiDevices uiDevices;

void DeviceShowMouseCursor() {
  if (uiDevices.showMouseCursor != nullptr) uiDevices.showMouseCursor();
}

void DeviceHideMouseCursor() {
  if (uiDevices.hideMouseCursor != nullptr) uiDevices.hideMouseCursor();
}

uint16_t DeviceReadKeyMapped() {
  return uiDevices.readKeyMapped != nullptr ? uiDevices.readKeyMapped() : 0;
}

void DeviceGetMouseState(int16_t& x, int16_t& y, uint16_t& buttons) {
  // Cleared before the call, so the outputs are defined even when the table has no mouse entry.
  x = y = 0;
  buttons = 0;
  if (uiDevices.getMouseState != nullptr) uiDevices.getMouseState(x, y, buttons);
}

int16_t DeviceTakeWheelDelta() {
  if (uiDevices.wheelDelta == nullptr) return 0;
  const int16_t delta = *uiDevices.wheelDelta;
  *uiDevices.wheelDelta = 0;
  return delta;
}

uint8_t DeviceShiftState() {
  return uiDevices.shiftState != nullptr ? uiDevices.shiftState() : 0;
}

uint32_t DeviceBiosTicks() {
  return uiDevices.biosTicks != nullptr ? uiDevices.biosTicks() : 0;
}

}  // namespace hullcat
