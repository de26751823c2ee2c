#include "devices/mouse_driver.h"

#include <new>

#include "graphics/draw_state.h"
#include "platform/input/mouse_state.h"

namespace hullcat {

uint8_t mouseButtonCount = 0;
uint16_t hideCount = 1;
int16_t screenWidth = 640;
int16_t screenHeight = 480;
int16_t mouseX = 0;
int16_t mouseY = 0;
int16_t hotX = 0;
int16_t hotY = 0;
int16_t mouseOriginX = 0;
int16_t mouseOriginY = 0;
int16_t minX = 0;
int16_t maxX = 639;
int16_t minY = 0;
int16_t maxY = 479;
bool hasWheel = false;
int16_t wheelDelta = 0;
PointerPixels shapeColors{};
int16_t drawnX = 0;
int16_t drawnY = 0;
PointerPixels savedPixels{};
MouseDriver* activeMouse = nullptr;

namespace {

constexpr int16_t kScreenWidthWithoutEngine = 640;
constexpr int16_t kScreenHeightWithoutEngine = 480;

bool Visible() {
  return hideCount == 0;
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
  GraphicsDriver* engine = activeDriver;
  if (engine == nullptr) return;
  for (int i = 0; i < kPointerSize; ++i) {
    const int y = drawnY + i;
    if (y < 0 || y >= engine->height) continue;
    for (int j = 0; j < kPointerSize; ++j) {
      const int x = drawnX + j;
      if (x < 0 || x > screenWidth - 1 || x >= engine->width) continue;
      pixel(*engine, static_cast<size_t>(i), static_cast<size_t>(j), x, y);
    }
  }
}

void DrawPointer() {
  drawnX = static_cast<int16_t>(mouseX - hotX);
  drawnY = static_cast<int16_t>(mouseY - hotY);
  ForEachDrawnPixel([](GraphicsDriver& engine, size_t i, size_t j, int x, int y) {
    savedPixels[i][j] = engine.GetPixel(x, y);
    const uint8_t color = shapeColors[i][j];
    if (color != kTransparentPointerPixel) engine.PutPixel(x, y, color, kWriteReplace);
  });
}

void RestorePointer() {
  ForEachDrawnPixel([](GraphicsDriver& engine, size_t i, size_t j, int x, int y) {
    engine.PutPixel(x, y, savedPixels[i][j], kWriteReplace);
  });
}

}  // namespace

MouseDriver* MouseDriver::Create() {
  uint16_t buttons = 0;
  if (platform::MouseReset(buttons) != platform::kMouseDriverPresent) {
    mouseButtonCount = 0;
    return nullptr;
  }
  auto* mouse = new (std::nothrow) MouseDriver;
  if (mouse == nullptr) {
    mouseButtonCount = 0;
    return nullptr;
  }
  mouseButtonCount = static_cast<uint8_t>(buttons);

  screenWidth = kScreenWidthWithoutEngine;
  screenHeight = kScreenHeightWithoutEngine;
  if (activeDriver != nullptr) {
    screenWidth = activeDriver->width;
    screenHeight = activeDriver->height;
  }
  hideCount = 1;
  mouseX = mouseY = 0;
  mouseOriginX = mouseOriginY = 0;

  mouse->SetLimits(0, 0, screenWidth, screenHeight);
  mouse->SetShape(kArrowShape, 0, 0);
  mouse->SetPos(static_cast<int16_t>(screenWidth / 2), static_cast<int16_t>(screenHeight / 2));

  hasWheel = false;
  wheelDelta = 0;
  int16_t dx = 0;
  int16_t dy = 0;
  platform::MouseMotion(dx, dy);
  uint8_t capabilities = 0;
  hasWheel = platform::MouseWheelCheck(capabilities) == platform::kMouseWheelSignature &&
             (capabilities & platform::kMouseWheelPresent) != 0;
  return mouse;
}

MouseDriver::~MouseDriver() {
  if (Visible()) RestorePointer();
  if (mouseButtonCount != 0) platform::MouseSetEventHandler(0, nullptr);
  if (activeMouse == this) activeMouse = nullptr;
}

void MouseDriver::GetState(int16_t& x, int16_t& y, uint8_t& buttons) {
  int8_t wheel = 0;
  buttons = platform::MouseButtonState(wheel);
  if (hasWheel) wheelDelta = static_cast<int16_t>(wheelDelta + wheel);

  int16_t dx = 0;
  int16_t dy = 0;
  platform::MouseMotion(dx, dy);
  mouseX = Clamp(mouseX + dx, minX, maxX);
  mouseY = Clamp(mouseY + dy, minY, maxY);

  if (Visible() && (mouseX - hotX != drawnX || mouseY - hotY != drawnY)) {
    RestorePointer();
    DrawPointer();
  }
  x = static_cast<int16_t>(mouseX - mouseOriginX);
  y = static_cast<int16_t>(mouseY - mouseOriginY);
}

void MouseDriver::Show() {
  if (hideCount == 0) return;
  --hideCount;
  if (hideCount == 0) DrawPointer();
}

void MouseDriver::Hide() {
  if (hideCount == 0) RestorePointer();
  ++hideCount;
}

void MouseDriver::SetPos(int16_t x, int16_t y) {
  x = Clamp(x, minX, maxX);
  y = Clamp(y, minY, maxY);
  if (x == mouseX && y == mouseY) return;
  mouseX = x;
  mouseY = y;
  if (Visible()) {
    RestorePointer();
    DrawPointer();
  }
}

void MouseDriver::HideInArea(int16_t, int16_t, int16_t, int16_t) {
  Hide();
}

void MouseDriver::SetShape(const PointerShape& shape, int16_t spotX, int16_t spotY) {
  if (Visible()) RestorePointer();
  shapeColors = ShapeToPixels(shape);
  hotX = spotX;
  hotY = spotY;
  if (Visible()) DrawPointer();
}

void MouseDriver::SetLimits(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  minX = x1;
  minY = y1;
  maxX = static_cast<int16_t>(x2 - 1);
  maxY = static_cast<int16_t>(y2 - 1);
  SetPos(mouseX, mouseY);
}

void SetMouseDriver(MouseDriver* mouse) {
  if (mouse == activeMouse) return;
  delete activeMouse;
  activeMouse = mouse;
}

void ShowMouseCursor() {
  if (activeMouse != nullptr) activeMouse->Show();
}

void HideMouseCursor() {
  if (activeMouse != nullptr) activeMouse->Hide();
}

void GetMouseState(int16_t& x, int16_t& y, uint8_t& buttons) {
  if (activeMouse == nullptr) {
    x = y = 0;
    buttons = 0;
    return;
  }
  activeMouse->GetState(x, y, buttons);
}

void SetMouseLimits(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  if (activeMouse != nullptr) activeMouse->SetLimits(x1, y1, x2, y2);
}

void SetMouseShape(const PointerShape& shape, int16_t spotX, int16_t spotY) {
  if (activeMouse != nullptr) activeMouse->SetShape(shape, spotX, spotY);
}

void ResetMouse() {
  SetMouseDriver(nullptr);
  mouseButtonCount = 0;
  hideCount = 1;
  screenWidth = kScreenWidthWithoutEngine;
  screenHeight = kScreenHeightWithoutEngine;
  mouseX = mouseY = hotX = hotY = mouseOriginX = mouseOriginY = 0;
  minX = minY = 0;
  maxX = kScreenWidthWithoutEngine - 1;
  maxY = kScreenHeightWithoutEngine - 1;
  hasWheel = false;
  wheelDelta = 0;
  shapeColors = {};
  savedPixels = {};
  drawnX = drawnY = 0;
}

}  // namespace hullcat
