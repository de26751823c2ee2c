// The mouse driver services the program polls (interrupt 33h), fed by the back ends.
//
// The driver follows the host pointer's place on the screen (640 x 480 pixels, held
// to the screen's edges) and counts its way in mickeys, one mickey a pixel, since
// the last read; the wheel in notches (positive towards the user) since the last
// button read. A button pressed and released again between two reads is still
// reported as held by the next read, so that a quick click is not lost between
// polls.
//
// A reset clears the counters and takes the driver's own idea of the pointer to the
// middle of the screen, where the program puts its pointer after a reset; the next
// report of the host pointer's place then counts the way from there, so that the
// program's pointer lands under the host pointer.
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

// Function 00h: resets the counters; gives kMouseDriverPresent and the number of
// buttons, or 0 and no buttons when no driver is installed.
uint16_t MouseReset(uint16_t& buttonCount);
// Function 03h: the buttons held (BL) and the wheel movement since the last call
// (BH, a signed byte; one notch away from the user is -1).
uint8_t MouseButtonState(int8_t& wheelMovement);
// Function 0Bh: the motion since the last call, signed.
void MouseMotion(int16_t& dx, int16_t& dy);
// Function 0Ch: the routine the driver would call on mouse events (with CX = the
// event mask); nullptr with mask 0 removes it. The program polls, so the driver only
// keeps it.
using MouseEventHandler = void (*)();
void MouseSetEventHandler(uint16_t eventMask, MouseEventHandler handler);
bool MouseEventHandlerInstalled();
// Function 11h: gives kMouseWheelSignature and the capabilities (bit 0: a wheel),
// or 0 and none without the wheel extension.
uint16_t MouseWheelCheck(uint8_t& capabilities);

// The machine has a mouse driver with the wheel extension; tests take either away.
void SetMouseDriverInstalled(bool installed);
void SetMouseWheelInstalled(bool installed);

// The back ends' side. MousePointerAt reports the host pointer's place on the
// screen; MouseMoved moves it by a distance. Both hold it to the screen.
void MousePointerAt(int x, int y);
void MouseMoved(int dx, int dy);
void MouseButtonChanged(uint8_t button, bool down);
void MouseWheelTurned(int notches);

// Where the driver has the pointer (the host pointer's place as last reported).
struct MousePoint {
  int x = 0;
  int y = 0;
  bool operator==(const MousePoint&) const = default;
};
MousePoint MousePointerPosition();

// Whether there is motion, a button change or a wheel turn the program has not read.
bool MouseInputPending();
// Counts every motion, button change and wheel turn the back ends report.
uint32_t MouseInputCount();

// The state at program start: driver and wheel installed, no button held, nothing
// counted, no event handler, the pointer in the middle of the screen.
void ResetMouseHardware();

}  // namespace hullcat::platform
