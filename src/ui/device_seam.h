// The device operations the event handling uses, reached through one table that
// the shell fills in. Every entry may be nullptr: then there is no key, no mouse
// (position 0, 0, no buttons), no wheel, no shift key and a clock that stands
// still.
#pragma once

#include <cstdint>

namespace hullcat {

struct UiDevices {
  void (*showMouseCursor)() = nullptr;
  void (*hideMouseCursor)() = nullptr;
  // The next key code (after the Ctrl-H/M/I mapping), 0 when none is waiting.
  uint16_t (*readKeyMapped)() = nullptr;
  void (*getMouseState)(int16_t& x, int16_t& y, uint16_t& buttons) = nullptr;
  // The wheel counter: accumulated notches, negative away from the user.
  int16_t* wheelDelta = nullptr;
  uint8_t (*shiftState)() = nullptr;
  uint32_t (*biosTicks)() = nullptr;
};

extern UiDevices uiDevices;

void DeviceShowMouseCursor();
void DeviceHideMouseCursor();
uint16_t DeviceReadKeyMapped();
void DeviceGetMouseState(int16_t& x, int16_t& y, uint16_t& buttons);
// Reads and clears the wheel counter.
int16_t DeviceTakeWheelDelta();
uint8_t DeviceShiftState();
uint32_t DeviceBiosTicks();

// Shift state bits.
constexpr uint8_t kShiftRight = 0x01;
constexpr uint8_t kShiftLeft = 0x02;
constexpr uint8_t kShiftCtrl = 0x04;
constexpr uint8_t kShiftAlt = 0x08;

}  // namespace hullcat
