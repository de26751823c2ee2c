#include "platform/video/video_adapter.h"

#include <array>
#include <vector>

namespace hullcat::platform {

namespace {

struct Adapter {
  uint8_t biosMode = kBiosModeText;
  bool vesaActive = false;
  std::vector<uint8_t> memory;
  std::array<DacEntry, 256> dac{};
  std::array<uint8_t, 16> paletteRegisters{};
  uint8_t dacWriteIndex = 0;
  int dacComponent = 0;
  DacEntry pending{};
  uint32_t changes = 0;
  ModeChangeHook modeChangeHook = nullptr;
  ModeLeaveHook modeLeaveHook = nullptr;
  bool displayAccepted = true;
};

Adapter& TheAdapter() {
  static Adapter adapter;
  return adapter;
}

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
  a.displayAccepted = a.modeChangeHook == nullptr || a.modeChangeHook(CurrentVideoMode());
}

}  // namespace

void BiosSetMode(uint8_t mode) {
  ModeChanging(ModeOfBiosNumber(mode));
  Adapter& a = TheAdapter();
  a.biosMode = mode;
  a.vesaActive = false;
  a.memory.clear();
  if (mode == kBiosModeTitle) {
    a.memory.assign(static_cast<size_t>(kTitleWidth) * kTitleHeight, 0);
  } else if (mode == kBiosModeVga16) {
    a.memory.assign(static_cast<size_t>(kSurfaceWidth) * kSurfaceRows, 0);
  }
  for (int i = 0; i < 16; ++i)
    a.paletteRegisters[i] = static_cast<uint8_t>(i);
  a.changes++;
  ModeChanged();
}

uint8_t BiosGetMode() {
  return TheAdapter().biosMode;
}

void BiosSetPaletteRegister(uint8_t reg, uint8_t value) {
  if (reg < 16) TheAdapter().paletteRegisters[reg] = value;
  TheAdapter().changes++;
}

uint8_t PaletteRegister(uint8_t reg) {
  return reg < 16 ? TheAdapter().paletteRegisters[reg] : 0;
}

void SetVesaModeActive(bool active) {
  ModeChanging(active ? VideoMode::kVesa256 : ModeOfBiosNumber(TheAdapter().biosMode));
  Adapter& a = TheAdapter();
  a.vesaActive = active;
  if (active) a.memory.assign(static_cast<size_t>(kSurfaceWidth) * kSurfaceRows, 0);
  a.changes++;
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
  const Adapter& a = TheAdapter();
  if (a.vesaActive) return VideoMode::kVesa256;
  if (a.biosMode == kBiosModeVga16) return VideoMode::kVga16;
  if (a.biosMode == kBiosModeTitle) return VideoMode::kTitle;
  return VideoMode::kText;
}

uint8_t* VideoMemory() {
  Adapter& a = TheAdapter();
  return a.memory.empty() ? nullptr : a.memory.data();
}

size_t VideoMemorySize() {
  return TheAdapter().memory.size();
}

void DacWritePortIndex(uint8_t index) {
  Adapter& a = TheAdapter();
  a.dacWriteIndex = index;
  a.dacComponent = 0;
}

void DacWritePortData(uint8_t value) {
  Adapter& a = TheAdapter();
  value &= 0x3F;
  if (a.dacComponent == 0) a.pending.red = value;
  if (a.dacComponent == 1) a.pending.green = value;
  if (a.dacComponent == 2) {
    a.pending.blue = value;
    a.dac[a.dacWriteIndex] = a.pending;
    a.dacWriteIndex = static_cast<uint8_t>(a.dacWriteIndex + 1);
    a.changes++;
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
  TheAdapter().changes++;
}

uint32_t VideoChangeCount() {
  return TheAdapter().changes;
}
void NoteVideoChange() {
  TheAdapter().changes++;
}

}  // namespace hullcat::platform
