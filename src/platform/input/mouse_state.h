// The mouse driver services the program polls (interrupt 33h), fed by the back ends.
//
// Motion is counted in mickeys (one mickey is one screen pixel) since the last read,
// the wheel in notches (positive towards the user) since the last button read. A
// button pressed and released again between two reads is still reported as held by
// the next read, so that a quick click is not lost between polls.
#pragma once

#include <cstdint>

namespace hullcat::platform {

constexpr uint16_t kMouseDriverPresent = 0xFFFF;
constexpr uint16_t kMouseButtonCount = 3;
constexpr uint16_t kMouseWheelSignature = 0x574D;
constexpr uint8_t kMouseWheelPresent = 0x01;

// Button bits, as the driver reports them.
constexpr uint8_t kMouseLeft = 0x01;
constexpr uint8_t kMouseRight = 0x02;
constexpr uint8_t kMouseMiddle = 0x04;

// Function 00h: resets the counters; gives kMouseDriverPresent and the buttons.
uint16_t MouseReset(uint16_t& buttonCount);
// Function 03h: the buttons held (BL) and the wheel movement since the last call
// (BH, a signed byte).
uint8_t MouseButtonState(int8_t& wheelMovement);
// Function 0Bh: the motion since the last call, signed.
void MouseMotion(int16_t& dx, int16_t& dy);
// Function 11h: gives kMouseWheelSignature, and the capabilities (bit 0: a wheel).
uint16_t MouseWheelCheck(uint8_t& capabilities);

// The back ends' side.
void MouseMoved(int dx, int dy);
void MouseButtonChanged(uint8_t button, bool down);
void MouseWheelTurned(int notches);

}  // namespace hullcat::platform
