#include "graphics/vga16_driver.h"

#include "graphics/bios_mode_table.h"
#include "platform/video/video_adapter.h"

namespace hullcat {

namespace {

constexpr uint8_t kPlanarModes[] = {0x0E, 0x10, 0x12};

bool IsPlanarMode(uint8_t mode) {
  for (uint8_t m : kPlanarModes) {
    if (m == mode) return true;
  }
  return false;
}

int SurfaceRows() {
  return static_cast<int>(platform::VideoMemorySize() / platform::kSurfaceWidth);
}

}  // namespace

Vga16Driver::Vga16Driver(uint8_t* pixels, int rows)
    : SurfaceDriver(Colors::kSixteen, pixels, platform::kSurfaceWidth, rows) {}

Vga16Driver* Vga16Driver::Create(uint8_t biosMode) {
  if (!IsPlanarMode(biosMode)) return nullptr;
  const uint8_t previous = platform::BiosGetMode();
  platform::BiosSetMode(biosMode);
  // The adapter keeps memory only for the mode the program uses.
  if (!platform::DisplayAcceptedMode() || platform::VideoMemory() == nullptr) return nullptr;
  auto* driver = new Vga16Driver(platform::VideoMemory(), SurfaceRows());
  driver->previousMode = previous;
  driver->ownMode = biosMode;
  const BiosModeSize size = BiosModeDimensions(biosMode);
  driver->width = size.width;
  driver->height = size.height;
  return driver;
}

Vga16Driver::~Vga16Driver() {
  platform::BiosSetMode(previousMode);
}

void Vga16Driver::SetMode() {
  platform::BiosSetMode(ownMode);
  if (platform::VideoMemory() != nullptr) Rebind(platform::VideoMemory());
}

}  // namespace hullcat
