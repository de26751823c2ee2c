/*
 * Answers the program's VBE and Windows detection calls from one shared state, which tests can
 * alter through the references handed out. Mode information and mode setting read the same
 * configuration, so they agree on windows and granularity. A successful mode set turns that
 * configuration into a window layout and hands it to the adapter; later window moves are recorded
 * here and passed on to the VESA memory if there is any.
 */
#include "platform/video/vbe_bios.h"

#include <cstring>

#include "platform/video/vesa_memory.h"
#include "platform/video/video_adapter.h"
#include "util/bytes.h"

namespace hullcat::platform {

namespace {

constexpr uint32_t kBytesPerKb = 1024;
constexpr uint32_t kBytesPerBlock = 65536;

struct VbeState {
  VbeConfigurationData config;
  WindowsEmulationData windows;
  uint16_t windowPosition[2] = {0, 0};
  uint32_t windowMoves = 0;
  bool lastModeUsedCrtc = false;
};

// Built on first use, so it is ready even for calls made during static initialisation.
VbeState& State() {
  static VbeState state;
  return state;
}

bool Lists(uint16_t mode) {
  for (uint16_t m : State().config.modes) {
    if (m == mode) return true;
  }
  return false;
}

}  // namespace

// Assigning {} resets only the configuration: window positions, the move count and the CRTC result
// stay.
VbeConfigurationData& VbeConfiguration() {
  return State().config;
}

uint16_t VbeGetControllerInfo(uint8_t* buffer) {
  const VbeConfigurationData& c = State().config;
  if (!c.present) return 0x0000;  // AL != 4Fh: the function is not supported
  // This also wipes a signature the caller has preset.
  std::memset(buffer, 0, kVbeControllerInfoSize);
  std::memcpy(buffer + kVbeInfoSignature, "VESA", 4);
  WriteU16(buffer + kVbeInfoVersion, c.version);
  WriteU16(buffer + kVbeInfoModeList, kVbeInfoModeListStore);
  WriteU16(buffer + kVbeInfoModeList + 2, 0);
  WriteU16(buffer + kVbeInfoTotalMemory, c.memoryBlocks);
  int at = kVbeInfoModeListStore;
  for (uint16_t mode : c.modes) {
    // Leaves room for this mode and the end mark. The list starts at 34, so at most 238 modes fit,
    // with FFFFh then at 510; further modes are dropped.
    if (at + 4 > kVbeControllerInfoSize) break;
    WriteU16(buffer + at, mode);
    at += 2;
  }
  WriteU16(buffer + at, 0xFFFF);
  return kVbeOk;
}

uint16_t VbeGetModeInfo(uint16_t mode, uint8_t* buffer) {
  const VbeConfigurationData& c = State().config;
  if (!c.present || !Lists(mode)) return kVbeFailed;
  std::memset(buffer, 0, kVbeModeInfoSize);
  WriteU16(buffer + kVbeModeAttributes, c.modeAttributes);
  buffer[kVbeWindowAAttributes] = c.windowAAttributes;
  buffer[kVbeWindowBAttributes] = c.windowBAttributes;
  WriteU16(buffer + kVbeWindowGranularity, c.granularityKb);
  WriteU16(buffer + kVbeWindowSize, c.windowSizeKb);
  WriteU16(buffer + kVbeWindowASegment, c.windowASegment);
  WriteU16(buffer + kVbeWindowBSegment, c.windowBSegment);
  WriteU32(buffer + kVbeMaxPixelClock, c.maxPixelClock);
  return kVbeOk;
}

uint16_t VbeSetMode(uint16_t modeAndFlags, const uint8_t* crtcBlock) {
  VbeState& s = State();
  // Strips the flag bits: 0901h is mode 0101h with the CRTC flag.
  uint16_t mode = modeAndFlags & 0x01FF;
  // Checked before any change, so a failed call leaves the previous mode's record intact.
  if (!s.config.present || !s.config.setModeWorks || !Lists(mode)) return kVbeFailed;
  // Only the block's presence counts; its contents are not read.
  s.lastModeUsedCrtc = (modeAndFlags & kVbeCrtcFlag) != 0 && crtcBlock != nullptr;
  s.windowPosition[0] = s.windowPosition[1] = 0;
  VesaWindowLayout layout;
  layout.attributes[0] = s.config.windowAAttributes;
  layout.attributes[1] = s.config.windowBAttributes;
  layout.segment[0] = s.config.windowASegment;
  layout.segment[1] = s.config.windowBSegment;
  layout.granularityBytes = static_cast<uint32_t>(s.config.granularityKb) * kBytesPerKb;
  // The default 16 blocks give 16 * 65536 = 1048576 bytes.
  EnterVesaMode(static_cast<uint32_t>(s.config.memoryBlocks) * kBytesPerBlock, layout);
  return kVbeOk;
}

bool VbeLastModeUsedCrtc() {
  return State().lastModeUsedCrtc;
}

// The position is stored and counted even without VESA memory; a window above 1 is neither.
void VbeSetWindowPosition(uint8_t window, uint16_t position) {
  VbeState& s = State();
  if (window > 1) return;
  s.windowPosition[window] = position;
  s.windowMoves++;
  if (VesaMemory* memory = VesaHardware()) memory->SetWindowPosition(window, position);
}

uint16_t VbeWindowPosition(uint8_t window) {
  return window <= 1 ? State().windowPosition[window] : 0;
}

uint32_t VbeWindowMoves() {
  return State().windowMoves;
}

bool VbeSetPaletteEntry(uint8_t index, uint8_t red, uint8_t green, uint8_t blue) {
  const VbeConfigurationData& c = State().config;
  if (!c.present || !c.paletteFunctionWorks) return false;
  SetDac(index, {red, green, blue});
  return true;
}

// Rounds to the nearest 10000 Hz, halves upwards: 25175000 becomes 25180000. On failure the clock
// is left as it was.
uint16_t VbeNearestPixelClock(uint32_t& clock, uint16_t mode) {
  const VbeConfigurationData& c = State().config;
  if (!c.present || !c.nearestClockWorks || !Lists(mode)) return kVbeFailed;
  // The emulated card offers clocks in steps of 10 kHz.
  clock = (clock + 5000) / 10000 * 10000;
  return kVbeOk;
}

WindowsEmulationData& WindowsEmulation() {
  return State().windows;
}

// Without Windows the call number comes back unchanged, as from a multiplex call nobody answers.
uint16_t MultiplexWindowsCheck() {
  return State().windows.windows ? 0x0000 : 0x160A;
}

// The major version is in the low byte and the minor in the high byte, so 3205h is 5.50 and 0007h
// is 7.0.
uint16_t DosTrueVersion() {
  return State().windows.ntDosBox ? 0x3205 : 0x0007;
}

}  // namespace hullcat::platform
