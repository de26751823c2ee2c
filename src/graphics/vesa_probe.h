// Finding the VESA 256-colour mode and the arithmetic of its 64 KB window.
//
// ProbeVesa asks the VESA BIOS for its controller information and looks for a mode
// in its list. The VESA engine set-up (vesa_driver.h) then checks the mode's window
// layout and fills in the state below (`vesa`); SelectBank and NextBank move the
// window.
#pragma once

#include <cstdint>

namespace hullcat {

// Reason of the last probe or set-up failure, shown by the graphics start.
enum VesaStatus : uint8_t {
  kVesaOk = 0,
  kVesaNoBios = 1,
  kVesaModeUnusable = 2,
  kVesaWindowUnusable = 3,
  kVesaRefreshUnusable = 4,
};

// One VESA mode as the program uses it.
struct VesaModeRecord {
  uint16_t mode = 0x0101;  // 640 x 480, 256 colours
  uint16_t bytesPerLine = 640;
  uint16_t height = 480;
  uint32_t (*rowAddress)(int y) = nullptr;  // byte offset of the first pixel of row y
  uint16_t windowStep = 0;                  // filled in at set-up
};

// Byte offset of row y in rows 640 bytes apart.
uint32_t RowAddress640(int y);

// The VESA state. `vesa = {}` is the state at the start of the program: nothing
// probed, the window A at bank 0 of segment A000h.
struct VesaState {
  // The built-in record: mode 0101h, rows 640 bytes apart.
  VesaModeRecord vesaModeRecord = {0x0101, 640, 480, RowAddress640, 0};
  uint8_t vesaStatus = kVesaOk;
  uint16_t vbeVersion = 0;         // BCD, e.g. 0200h
  uint16_t videoMemoryBlocks = 0;  // 64 KB each
  int16_t primaryWindow = 0;       // 0 = A, 1 = B: writing, and reading when readable
  int16_t secondaryWindow = -1;    // the reading window when it differs, else -1
  uint16_t windowSegment = 0xA000;
  uint16_t windowStep = 1;   // window positions per 64 KB bank
  uint16_t currentBank = 0;  // position last set for each window
  uint16_t secondaryBank = 0;
  VesaModeRecord vesaMode;  // the record of the mode in use
};

extern VesaState vesa;

// True when a VESA BIOS of version 1.1 or later lists the record's mode.
bool ProbeVesa(VesaModeRecord& mode);

// Window position units per 64 KB bank for a granularity in KB (0 counts as 64);
// 0 when the granularity is above 64 KB or does not divide it.
uint16_t WindowStepFor(uint16_t granularityKb);

// Moves the window to a 64 KB bank unless it is there already; with needRead the
// reading window follows where it is a separate one.
void SelectBank(uint16_t bank, bool needRead);
// Moves the window on by one bank, unconditionally.
void NextBank(bool needRead);

}  // namespace hullcat
