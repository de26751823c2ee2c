// The mouse: an object over the mouse driver that reads the buttons, the motion and
// the wheel, keeps the pointer's place itself (one mickey a pixel, held to the
// movement limits) and draws its own 16 x 16 pointer into the drawing surface of
// the active engine, saving the pixels under it.
//
// There is one mouse; its state lives in the globals below. It starts hidden
// (hideCount 1); Show and Hide nest, and the pointer is drawn or erased only when
// the count passes between 0 and 1. The pointer moves only when the program polls
// (GetState); no driver event handler is installed.
#pragma once

#include <cstdint>

#include "devices/pointer_shape.h"
#include "io/stream.h"

namespace hullcat {

// Number of buttons the driver reset reported; 0 when there is no mouse driver.
extern uint8_t mouseButtonCount;
// 0: the pointer is visible; each Hide adds 1, each Show takes 1 away.
extern uint16_t hideCount;
// The screen size, from the drawing engine when the mouse was made.
extern int16_t screenWidth, screenHeight;
// The pointer's place in pixels; hot spot inside the shape; origin taken off the
// reported place (always 0).
extern int16_t mouseX, mouseY;
extern int16_t hotX, hotY;
extern int16_t mouseOriginX, mouseOriginY;
// Movement limits, inclusive.
extern int16_t minX, maxX, minY, maxY;
// The driver has the wheel extension.
extern bool hasWheel;
// Wheel notches turned since the event reader last took them (negative: away from
// the user).
extern int16_t wheelDelta;
// The pointer's pixels (kTransparentPointerPixel: not drawn).
extern PointerPixels shapeColors;
// Where the pointer was last drawn (its top left corner), and what it covers there.
extern int16_t drawnX, drawnY;
extern PointerPixels savedPixels;

class MouseDriver : public BaseObject {
 public:
  // Resets the mouse driver and sets the mouse up: limits of the whole screen, the
  // arrow, the pointer in the middle, hidden. Nothing (and mouseButtonCount 0) when
  // there is no mouse driver.
  static MouseDriver* Create();
  // Erases the pointer if it is visible and removes the driver's event handler.
  ~MouseDriver() override;

  // Polls the driver: buttons (bit 0 left, bit 1 right, bit 2 middle) and wheel,
  // then the motion; moves the pointer and reports its place.
  virtual void GetState(int16_t& x, int16_t& y, uint8_t& buttons);
  virtual void Show();
  virtual void Hide();
  // Moves the pointer (held to the limits); the driver's counters stay.
  virtual void SetPos(int16_t x, int16_t y);
  // The reserved operation: takes an area and hides the pointer.
  virtual void HideInArea(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
  virtual void SetShape(const PointerShape& shape, int16_t spotX, int16_t spotY);
  // Limits of movement, x2 and y2 exclusive; the pointer is brought inside.
  virtual void SetLimits(int16_t x1, int16_t y1, int16_t x2, int16_t y2);

 private:
  MouseDriver() = default;
};

// The mouse in use; nullptr when there is no mouse driver.
extern MouseDriver* activeMouse;

// Disposes the mouse in use (if any) and makes `mouse` (possibly nullptr) the one.
void SetMouseDriver(MouseDriver* mouse);

// The operations of the mouse in use; without one they do nothing, and
// GetMouseState reports (0, 0) and no buttons.
void ShowMouseCursor();
void HideMouseCursor();
void GetMouseState(int16_t& x, int16_t& y, uint8_t& buttons);
void SetMouseLimits(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
void SetMouseShape(const PointerShape& shape, int16_t spotX, int16_t spotY);

// No mouse, and every global above at its start value.
void ResetMouse();

}  // namespace hullcat
