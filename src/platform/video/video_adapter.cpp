/*
 * Holds the one adapter state and carries out mode changes, palette register writes and DAC writes
 * on it. A mode change keeps a fixed order: the leave hook runs while the old memory still stands,
 * then the memory is swapped, then ModeChanged derives the current mode from the result and asks
 * the display's hook. Palette and DAC writes end by moving the palette counter.
 */
#include "platform/video/video_adapter.h"

#include "platform/video/adapter_state.h"

namespace hullcat::platform {

// Constant initialisation makes the state ready before the dynamic initialisers of other files
// run, so they may already use it.
constinit AdapterState adapterState;

namespace {

using Adapter = AdapterState;

Adapter& TheAdapter() {
  return adapterState;
}

// Any number other than 12h and 13h counts as text, which has no video memory.
VideoMode ModeOfBiosNumber(uint8_t mode) {
  if (mode == kBiosModeVga16) return VideoMode::kVga16;
  if (mode == kBiosModeTitle) return VideoMode::kTitle;
  return VideoMode::kText;
}

void ModeChanging(VideoMode next) {
  Adapter& a = TheAdapter();
  if (a.modeLeaveHook != nullptr) a.modeLeaveHook(next);
}

void ModeChanged() {
  Adapter& a = TheAdapter();
  // VESA memory wins over the BIOS number, so both must be settled before this call. The hook
  // comes last and so sees the new mode and counters.
  a.mode = a.vesa ? VideoMode::kVesa256 : ModeOfBiosNumber(a.biosMode);
  a.paletteChanges++;
  a.pictureChanges++;
  a.displayAccepted = a.modeChangeHook == nullptr || a.modeChangeHook(CurrentVideoMode());
}

void ResetPaletteRegisters() {
  for (int i = 0; i < 16; ++i)
    TheAdapter().paletteRegisters[i] = static_cast<uint8_t>(i);
}

}  // namespace

void BiosSetMode(uint8_t mode) {
  ModeChanging(ModeOfBiosNumber(mode));
  Adapter& a = TheAdapter();
  a.biosMode = mode;
  // Has to go before ModeChanged, which would otherwise still report the VESA mode.
  a.vesa.reset();
  a.titleMemory.clear();
  a.titleMemory.shrink_to_fit();
  if (mode == kBiosModeTitle)
    a.titleMemory.assign(static_cast<size_t>(kTitleWidth) * kTitleHeight, 0);
  a.planes.Reset();
  ResetPaletteRegisters();
  ModeChanged();
}

uint8_t BiosGetMode() {
  return TheAdapter().biosMode;
}

uint8_t BiosReadPixel(int x, int y) {
  const Adapter& a = TheAdapter();
  switch (CurrentVideoMode()) {
    case VideoMode::kVga16:
      return a.planes.PixelAt(x, y);
    case VideoMode::kTitle:
      if (x < 0 || y < 0 || x >= kTitleWidth || y >= kTitleHeight) return 0;
      return a.titleMemory[static_cast<size_t>(y) * kTitleWidth + x];
    default:
      return 0;
  }
}

void BiosSetPaletteRegister(uint8_t reg, uint8_t value) {
  if (reg < 16) TheAdapter().paletteRegisters[reg] = value;
  TheAdapter().paletteChanges++;
}

uint8_t PaletteRegister(uint8_t reg) {
  return reg < 16 ? TheAdapter().paletteRegisters[reg] : 0;
}

void EnterVesaMode(uint32_t memoryBytes, const VesaWindowLayout& layout) {
  ModeChanging(VideoMode::kVesa256);
  Adapter& a = TheAdapter();
  a.titleMemory.clear();
  // biosMode is left alone, which is why BiosGetMode still reports the mode replaced.
  a.vesa = std::make_unique<VesaMemory>(memoryBytes, layout);
  ModeChanged();
}

void SetModeChangeHook(ModeChangeHook hook) {
  TheAdapter().modeChangeHook = hook;
}
void SetModeLeaveHook(ModeLeaveHook hook) {
  TheAdapter().modeLeaveHook = hook;
}

bool DisplayAcceptedMode() {
  return TheAdapter().displayAccepted;
}

VideoMode CurrentVideoMode() {
  return TheAdapter().mode;
}

VgaPlanes& VgaHardware() {
  return TheAdapter().planes;
}

VesaMemory* VesaHardware() {
  return TheAdapter().vesa.get();
}

uint8_t* VideoMemory() {
  Adapter& a = TheAdapter();
  return a.titleMemory.empty() ? nullptr : a.titleMemory.data();
}

size_t VideoMemorySize() {
  return TheAdapter().titleMemory.size();
}

void DacWritePortIndex(uint8_t index) {
  Adapter& a = TheAdapter();
  a.dacWriteIndex = index;
  a.dacComponent = 0;
}

void DacWritePortData(uint8_t value) {
  Adapter& a = TheAdapter();
  // The DAC holds 6 bits per component, so FFh is stored as 3Fh.
  value &= 0x3F;
  if (a.dacComponent == 0) a.pending.red = value;
  if (a.dacComponent == 1) a.pending.green = value;
  if (a.dacComponent == 2) {
    a.pending.blue = value;
    // The entry changes only once blue arrives, so a half-sent colour never shows. After entry 255
    // the index wraps to 0.
    a.dac[a.dacWriteIndex] = a.pending;
    a.dacWriteIndex = static_cast<uint8_t>(a.dacWriteIndex + 1);
    a.paletteChanges++;
  }
  a.dacComponent = (a.dacComponent + 1) % 3;
}

DacEntry Dac(uint8_t index) {
  return TheAdapter().dac[index];
}

void SetDac(uint8_t index, DacEntry entry) {
  TheAdapter().dac[index] = {static_cast<uint8_t>(entry.red & 0x3F),
                             static_cast<uint8_t>(entry.green & 0x3F),
                             static_cast<uint8_t>(entry.blue & 0x3F)};
  TheAdapter().paletteChanges++;
}

uint32_t VideoChangeCount() {
  const Adapter& a = TheAdapter();
  return a.paletteChanges + a.pictureChanges;
}
uint32_t PaletteChangeCount() {
  return TheAdapter().paletteChanges;
}
void NoteVideoChange() {
  TheAdapter().pictureChanges++;
}

}  // namespace hullcat::platform
