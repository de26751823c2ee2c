/*
 * Tracks the mouse position from relative motion and paints the pointer into the active engine's
 * surface. The state is kept in the global `mouse`; the MouseDriver class adds no data of its own.
 * GetState, SetPos and SetShape erase before they draw: RestorePointer puts back savedPixels at
 * drawnX, drawnY, and DrawPointer then saves the new background, so drawing twice without erasing
 * would save the pointer's own pixels. The free functions forward to activeMouse, which
 * SetMouseDriver sets and owns.
 */
#include "devices/mouse_driver.h"

#include <new>

#include "graphics/draw_state.h"
#include "platform/input/mouse_state.h"

namespace hullcat {

MouseDriverState mouse;

namespace {

constexpr int16_t kScreenWidthWithoutEngine = 640;
constexpr int16_t kScreenHeightWithoutEngine = 480;

bool Visible() {
  return mouse.hideCount == 0;
}

int16_t Clamp(int value, int16_t low, int16_t high) {
  if (value > high) value = high;
  if (value < low) value = low;
  return static_cast<int16_t>(value);
}

// Calls `pixel`(engine, i, j, x, y) for each pointer pixel at the drawn place that
// lies on the surface: rows from 0 down (the rows below the screen are the engine's
// work space, but nothing past the engine's last row), columns on the screen.
template <typename PixelFn>
void ForEachDrawnPixel(PixelFn pixel) {
  GraphicsDriver* engine = drawing.activeDriver;
  if (engine == nullptr) return;
  for (int i = 0; i < kPointerSize; ++i) {
    const int y = mouse.drawnY + i;
    if (y < 0 || y >= engine->height) continue;
    for (int j = 0; j < kPointerSize; ++j) {
      const int x = mouse.drawnX + j;
      // With drawnX at -3 the first three columns are skipped; drawing and erasing clip by this
      // same test, so what is put back matches what was saved.
      if (x < 0 || x > mouse.screenWidth - 1 || x >= engine->width) continue;
      pixel(*engine, static_cast<size_t>(i), static_cast<size_t>(j), x, y);
    }
  }
}

void DrawPointer() {
  mouse.drawnX = static_cast<int16_t>(mouse.mouseX - mouse.hotX);
  mouse.drawnY = static_cast<int16_t>(mouse.mouseY - mouse.hotY);
  ForEachDrawnPixel([](GraphicsDriver& engine, size_t i, size_t j, int x, int y) {
    // The background is saved under transparent pixels too, because RestorePointer writes back
    // every pixel that lies on the surface.
    mouse.savedPixels[i][j] = engine.GetPixel(x, y);
    const uint8_t color = mouse.shapeColors[i][j];
    if (color != kTransparentPointerPixel) engine.PutPixel(x, y, color, kWriteReplace);
  });
}

void RestorePointer() {
  ForEachDrawnPixel([](GraphicsDriver& engine, size_t i, size_t j, int x, int y) {
    engine.PutPixel(x, y, mouse.savedPixels[i][j], kWriteReplace);
  });
}

}  // namespace

MouseDriver* MouseDriver::Create() {
  uint16_t buttons = 0;
  if (platform::MouseReset(buttons) != platform::kMouseDriverPresent) {
    mouse.mouseButtonCount = 0;
    return nullptr;
  }
  auto* created = new (std::nothrow) MouseDriver;
  if (created == nullptr) {
    mouse.mouseButtonCount = 0;
    return nullptr;
  }
  mouse.mouseButtonCount = static_cast<uint8_t>(buttons);

  mouse.screenWidth = kScreenWidthWithoutEngine;
  mouse.screenHeight = kScreenHeightWithoutEngine;
  if (drawing.activeDriver != nullptr) {
    mouse.screenWidth = drawing.activeDriver->width;
    mouse.screenHeight = drawing.activeDriver->height;
  }
  // Hidden before the calls below, so that none of them draws; a first Show brings the pointer up.
  mouse.hideCount = 1;
  mouse.mouseX = mouse.mouseY = 0;
  mouse.mouseOriginX = mouse.mouseOriginY = 0;

  // Limits come first because SetPos clamps to them; a 640 x 480 screen then puts the pointer at
  // (320, 240).
  created->SetLimits(0, 0, mouse.screenWidth, mouse.screenHeight);
  created->SetShape(kArrowShape, 0, 0);
  created->SetPos(static_cast<int16_t>(mouse.screenWidth / 2),
                  static_cast<int16_t>(mouse.screenHeight / 2));

  mouse.hasWheel = false;
  mouse.wheelDelta = 0;
  int16_t dx = 0;
  int16_t dy = 0;
  // The motion read here is thrown away, so movement from before this point does not shift the
  // centred pointer at the first poll.
  platform::MouseMotion(dx, dy);
  uint8_t capabilities = 0;
  mouse.hasWheel = platform::MouseWheelCheck(capabilities) == platform::kMouseWheelSignature &&
                   (capabilities & platform::kMouseWheelPresent) != 0;
  return created;
}

MouseDriver::~MouseDriver() {
  if (Visible()) RestorePointer();
  if (mouse.mouseButtonCount != 0) platform::MouseSetEventHandler(0, nullptr);
  if (mouse.activeMouse == this) mouse.activeMouse = nullptr;
}

void MouseDriver::GetState(int16_t& x, int16_t& y, uint8_t& buttons) {
  int8_t wheel = 0;
  buttons = platform::MouseButtonState(wheel);
  if (mouse.hasWheel) mouse.wheelDelta = static_cast<int16_t>(mouse.wheelDelta + wheel);

  int16_t dx = 0;
  int16_t dy = 0;
  platform::MouseMotion(dx, dy);
  // Motion past a limit is lost, not stored: at 630 with dx 20 and maxX 639 the pointer stops at
  // 639, and it moves back at once when dx turns negative.
  mouse.mouseX = Clamp(mouse.mouseX + dx, mouse.minX, mouse.maxX);
  mouse.mouseY = Clamp(mouse.mouseY + dy, mouse.minY, mouse.maxY);

  if (Visible() &&
      (mouse.mouseX - mouse.hotX != mouse.drawnX || mouse.mouseY - mouse.hotY != mouse.drawnY)) {
    RestorePointer();
    DrawPointer();
  }
  x = static_cast<int16_t>(mouse.mouseX - mouse.mouseOriginX);
  y = static_cast<int16_t>(mouse.mouseY - mouse.mouseOriginY);
}

void MouseDriver::Show() {
  // An extra Show stops here; otherwise the unsigned count would wrap from 0 to 65535 and hide the
  // pointer.
  if (mouse.hideCount == 0) return;
  --mouse.hideCount;
  if (mouse.hideCount == 0) DrawPointer();
}

void MouseDriver::Hide() {
  if (mouse.hideCount == 0) RestorePointer();
  ++mouse.hideCount;
}

void MouseDriver::SetPos(int16_t x, int16_t y) {
  x = Clamp(x, mouse.minX, mouse.maxX);
  y = Clamp(y, mouse.minY, mouse.maxY);
  if (x == mouse.mouseX && y == mouse.mouseY) return;
  mouse.mouseX = x;
  mouse.mouseY = y;
  if (Visible()) {
    RestorePointer();
    DrawPointer();
  }
}

void MouseDriver::HideInArea(int16_t, int16_t, int16_t, int16_t) {
  // The area is ignored; this counts as a full Hide and needs its own Show.
  Hide();
}

void MouseDriver::SetShape(const PointerShape& shape, int16_t spotX, int16_t spotY) {
  if (Visible()) RestorePointer();
  mouse.shapeColors = ShapeToPixels(shape);
  mouse.hotX = spotX;
  mouse.hotY = spotY;
  if (Visible()) DrawPointer();
}

void MouseDriver::SetLimits(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  mouse.minX = x1;
  mouse.minY = y1;
  mouse.maxX = static_cast<int16_t>(x2 - 1);
  mouse.maxY = static_cast<int16_t>(y2 - 1);
  // Setting the current place again clamps it to the new limits and redraws only if it moved.
  SetPos(mouse.mouseX, mouse.mouseY);
}

void SetMouseDriver(MouseDriver* driver) {
  // Without this test, passing the driver already in use would delete it and then keep a pointer
  // to the deleted object.
  if (driver == mouse.activeMouse) return;
  delete mouse.activeMouse;
  mouse.activeMouse = driver;
}

void ShowMouseCursor() {
  if (mouse.activeMouse != nullptr) mouse.activeMouse->Show();
}

void HideMouseCursor() {
  if (mouse.activeMouse != nullptr) mouse.activeMouse->Hide();
}

void GetMouseState(int16_t& x, int16_t& y, uint8_t& buttons) {
  if (mouse.activeMouse == nullptr) {
    x = y = 0;
    buttons = 0;
    return;
  }
  mouse.activeMouse->GetState(x, y, buttons);
}

void SetMouseLimits(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  if (mouse.activeMouse != nullptr) mouse.activeMouse->SetLimits(x1, y1, x2, y2);
}

void SetMouseShape(const PointerShape& shape, int16_t spotX, int16_t spotY) {
  if (mouse.activeMouse != nullptr) mouse.activeMouse->SetShape(shape, spotX, spotY);
}

void ResetMouse() {
  // The object has to go first: its destructor still reads the drawn place and the saved pixels,
  // and clearing `mouse` would drop the pointer needed to delete it.
  SetMouseDriver(nullptr);
  mouse = {};
}

}  // namespace hullcat
