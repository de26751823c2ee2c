// The engine of the VESA 256-colour mode. Creating it checks the mode and its
// window layout with the VESA BIOS, optionally asks for the refresh rate of the
// built-in modeline and sets the mode; `vesa.vesaStatus` tells why a creation failed.
// Destroying it returns to text mode.
//
// Pixel (x, y) is byte y * 640 + x of the linear video memory, reached through the
// 64 KB window at `vesa.windowSegment`: an operation selects the bank of its first pixel
// (no window call when the window is there already), moves on with NextBank where
// its offsets leave the window, and has the reading window follow when it reads
// (every write mode other than replace, pixel and row reads). Spans fill bytes
// directly when they replace with a solid pattern; images with nothing to skip or
// substitute are copied row by row, with `pen.pictureColorBase` added to every byte.
#pragma once

#include <cstdint>

#include "graphics/adapter_driver.h"
#include "graphics/graphics_mode.h"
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

class VesaDriver : public AdapterDriver {
 public:
  // nullptr when the BIOS, the mode, its window, the refresh rate, the mode set or
  // the display fails; `vesa.vesaStatus` holds the reason (0 for the last two).
  static VesaDriver* Create(const VesaModeRecord& mode);
  // The whole rows of 640 bytes that the video memory reported by the probe holds.
  static int16_t RowsInMemory();

  void PutPixel(int x, int y, uint8_t color, uint8_t mode) override;
  void HLine(int x1, int y, int x2, uint8_t pattern, uint8_t color, uint8_t mode) override;
  void VLine(int x, int y1, int y2, uint8_t pattern, uint8_t color, uint8_t mode) override;
  void FillRect(int x1, int y1, int x2, int y2, const uint8_t pattern[8], uint8_t color,
                uint8_t mode) override;
  // Every source byte gets `pen.pictureColorBase` added (mod 256); then 0 becomes
  // zeroColor and `transparent` is skipped.
  void PutImage(int x1, int y1, int x2, int y2, int stride, const uint8_t* source, int transparent,
                uint8_t zeroColor, uint8_t mode) override;
  void SetMode() override;
  void ResetAdapter() override;
  uint8_t GetPixel(int x, int y) override;
  void BlitRows(int xByte, int y, int bytesWide, int rows, int stride, uint8_t color,
                const uint8_t* buffer) override;
  // Through `graphics.rowBuffer` (or a buffer of the engine's own when there is none), in
  // chunks of whole rows, in ascending order.
  void CopyRows(int fromRow, int toRow, int count) override;

 private:
  VesaDriver() = default;
  // The byte offset of pixel (x, y) in the linear memory.
  uint64_t PixelOffset(int x, int y) const;
  void ReadRows(int row, int count, uint8_t* target);
  void WriteRows(int row, int count, const uint8_t* source);

  uint16_t modeAndFlags_ = 0;
  uint8_t crtc_[kCrtcBlockSize] = {};
  uint32_t (*rowAddress_)(int y) = nullptr;
  uint8_t ownRowBuffer_[kRowBufferSize] = {};
};

}  // namespace hullcat
