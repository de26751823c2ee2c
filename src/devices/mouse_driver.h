// The mouse: an object over the mouse driver that reads the buttons, the motion and
// the wheel, keeps the pointer's place itself (one mickey a pixel, held to the
// movement limits) and draws its own 16 x 16 pointer into the drawing surface of
// the active engine, saving the pixels under it.
//
// There is one mouse; its state lives in `mouse` below. It starts hidden
// (hideCount 1); Show and Hide nest, and the pointer is drawn or erased only when
// the count passes between 0 and 1. The pointer moves only when the program polls
// (GetState); no driver event handler is installed.
#pragma once

#include <cstdint>

#include "devices/pointer_shape.h"
#include "io/stream.h"

namespace hullcat {

class MouseDriver;

// The mouse's state. `mouse = {}` is the state at the start of the program: no
// mouse object, the pointer hidden at (0, 0), limits of a 640 x 480 screen.
struct MouseDriverState {
  // Number of buttons the driver reset reported; 0 when there is no mouse driver.
  uint8_t mouseButtonCount = 0;
  // 0: the pointer is visible; each Hide adds 1, each Show takes 1 away.
  uint16_t hideCount = 1;
  // The screen size, from the drawing engine when the mouse was made.
  int16_t screenWidth = 640, screenHeight = 480;
  // The pointer's place in pixels; hot spot inside the shape; origin taken off the
  // reported place (always 0).
  int16_t mouseX = 0, mouseY = 0;
  int16_t hotX = 0, hotY = 0;
  int16_t mouseOriginX = 0, mouseOriginY = 0;
  // Movement limits, inclusive.
  int16_t minX = 0, maxX = 639, minY = 0, maxY = 479;
  // The driver has the wheel extension.
  bool hasWheel = false;
  // Wheel notches turned since the event reader last took them (negative: away from
  // the user).
  int16_t wheelDelta = 0;
  // The pointer's pixels (kTransparentPointerPixel: not drawn).
  PointerPixels shapeColors{};
  // Where the pointer was last drawn (its top left corner), and what it covers there.
  int16_t drawnX = 0, drawnY = 0;
  PointerPixels savedPixels{};
  // The mouse in use; nullptr when there is no mouse driver.
  MouseDriver* activeMouse = nullptr;
};

extern MouseDriverState mouse;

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

// Disposes the mouse in use (if any) and makes `driver` (possibly nullptr) the one.
void SetMouseDriver(MouseDriver* driver);

// The operations of the mouse in use; without one they do nothing, and
// GetMouseState reports (0, 0) and no buttons.
void ShowMouseCursor();
void HideMouseCursor();
void GetMouseState(int16_t& x, int16_t& y, uint8_t& buttons);
void SetMouseLimits(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
void SetMouseShape(const PointerShape& shape, int16_t spotX, int16_t spotY);

// No mouse, and the whole mouse state at its start values.
void ResetMouse();

}  // namespace hullcat
