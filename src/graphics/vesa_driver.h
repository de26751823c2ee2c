// The engine of the VESA 256-colour mode. Creating it checks the mode and its
// window layout with the VESA BIOS, optionally asks for the refresh rate of the
// built-in modeline, sets the mode and draws on the adapter's video memory with the
// 256-colour pixel rules. `vesaStatus` tells why a creation failed. Destroying it
// returns to text mode.
#pragma once

#include <cstdint>

#include "graphics/surface_driver.h"
#include "graphics/vesa_probe.h"

namespace hullcat {

// The CRTC information block of the VESA mode set.
constexpr int kCrtcBlockSize = 60;
constexpr int kCrtcHorizontalTotal = 0;
constexpr int kCrtcHorizontalSyncStart = 2;
constexpr int kCrtcHorizontalSyncEnd = 4;
constexpr int kCrtcVerticalTotal = 6;
constexpr int kCrtcVerticalSyncStart = 8;
constexpr int kCrtcVerticalSyncEnd = 10;
constexpr int kCrtcFlags = 12;        // byte
constexpr int kCrtcPixelClock = 13;   // 32-bit, Hz
constexpr int kCrtcRefreshRate = 17;  // 0.01 Hz units

class VesaDriver : public SurfaceDriver {
 public:
  // nullptr when the BIOS, the mode, its window, the refresh rate, the mode set or
  // the display fails; `vesaStatus` holds the reason (0 for the last two).
  static VesaDriver* Create(const VesaModeRecord& mode);
  ~VesaDriver() override;

  void SetMode() override;
  void ResetAdapter() override;

 private:
  VesaDriver(uint8_t* pixels, int rows);

  uint16_t modeAndFlags_ = 0;
  uint8_t crtc_[kCrtcBlockSize] = {};
};

}  // namespace hullcat
