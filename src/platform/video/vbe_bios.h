// The emulated VESA BIOS Extension (VBE 2.0) of the video adapter, and the
// multiplex and DOS calls the program uses to detect Windows.
//
// By default it behaves like a card with a VBE 2.0 BIOS, 16 blocks of 64 KB and the
// 640 x 480 x 256 mode 0101h with a readable and writable 64 KB window A at segment
// A000h. Every property can be changed (VbeConfiguration) so that tests reach each
// path of the program's VESA set-up.
#pragma once

#include <cstdint>
#include <vector>

namespace hullcat::platform {

constexpr uint16_t kVbeOk = 0x004F;
constexpr uint16_t kVbeFailed = 0x014F;
constexpr uint16_t kVbeCrtcFlag = 0x0800;
// Offsets in the 512-byte controller information block.
constexpr int kVbeInfoSignature = 0;
constexpr int kVbeInfoVersion = 4;
constexpr int kVbeInfoModeList = 14;  // far pointer: offset, then segment
constexpr int kVbeInfoTotalMemory = 18;
// The emulated BIOS keeps the mode list inside the block, from this offset on; the
// far pointer has segment 0 and this offset.
constexpr int kVbeInfoModeListStore = 34;
constexpr int kVbeControllerInfoSize = 512;
// Offsets in the 256-byte mode information block.
constexpr int kVbeModeAttributes = 0;
constexpr int kVbeWindowAAttributes = 2;
constexpr int kVbeWindowBAttributes = 3;
constexpr int kVbeWindowGranularity = 4;  // KB
constexpr int kVbeWindowSize = 6;         // KB
constexpr int kVbeWindowASegment = 8;
constexpr int kVbeWindowBSegment = 10;
constexpr int kVbeMaxPixelClock = 62;  // 32-bit, Hz
constexpr int kVbeModeInfoSize = 256;

struct VbeConfigurationData {
  bool present = true;
  uint16_t version = 0x0200;
  std::vector<uint16_t> modes = {0x0101};
  uint16_t memoryBlocks = 16;        // 64 KB each
  uint16_t modeAttributes = 0x009B;  // bit 0: supported
  uint8_t windowAAttributes = 0x07;  // exists, readable, writable
  uint8_t windowBAttributes = 0x00;
  uint16_t granularityKb = 64;
  uint16_t windowSizeKb = 64;
  uint16_t windowASegment = 0xA000;
  uint16_t windowBSegment = 0x0000;
  uint32_t maxPixelClock = 40000000;
  bool setModeWorks = true;
  bool paletteFunctionWorks = true;
  bool nearestClockWorks = true;
};

// The emulation's properties; tests change them, and reset them with = {}.
VbeConfigurationData& VbeConfiguration();

// Function 00h into a 512-byte buffer (the caller may preset "VBE2"); gives AX.
uint16_t VbeGetControllerInfo(uint8_t* buffer);
// Function 01h into a 256-byte buffer; gives AX.
uint16_t VbeGetModeInfo(uint16_t mode, uint8_t* buffer);
// Function 02h: mode number, optionally OR kVbeCrtcFlag with a 60-byte CRTC block.
uint16_t VbeSetMode(uint16_t modeAndFlags, const uint8_t* crtcBlock);
// The CRTC block and flag of the last successful mode set (for tests).
bool VbeLastModeUsedCrtc();
// Function 05h: window (0 = A, 1 = B) to a position in granularity units.
void VbeSetWindowPosition(uint8_t window, uint16_t position);
uint16_t VbeWindowPosition(uint8_t window);
uint32_t VbeWindowMoves();
// Function 09h, subfunction 0, one entry; true when AH = 0.
bool VbeSetPaletteEntry(uint8_t index, uint8_t red, uint8_t green, uint8_t blue);
// Function 0Bh, subfunction 0: the nearest supported pixel clock; gives AX.
uint16_t VbeNearestPixelClock(uint32_t& clock, uint16_t mode);

// Windows detection: the multiplex call 160Ah gives AX (0 = Windows is running), the
// DOS true-version call 3306h gives BX (3205h in the Windows NT DOS box).
struct WindowsEmulationData {
  bool windows = false;
  bool ntDosBox = false;
};
WindowsEmulationData& WindowsEmulation();
uint16_t MultiplexWindowsCheck();
uint16_t DosTrueVersion();

}  // namespace hullcat::platform
