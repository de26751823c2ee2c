// The emulated adapter's state, shared by the files of the adapter itself
// (video_adapter.cpp, video_memory.cpp) so that the CPU's accesses to video memory
// cost no more than a look at the mode; nothing else includes this header.
//
// It is initialised at compile time, so it is in place before any code runs.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/video/vesa_memory.h"
#include "platform/video/vga_planes.h"
#include "platform/video/video_adapter.h"

namespace hullcat::platform {

struct AdapterState {
  uint8_t biosMode = kBiosModeText;
  VideoMode mode = VideoMode::kText;
  std::vector<uint8_t> titleMemory;
  VgaPlanes planes;
  std::unique_ptr<VesaMemory> vesa;
  std::array<DacEntry, 256> dac{};
  std::array<uint8_t, 16> paletteRegisters{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  uint8_t dacWriteIndex = 0;
  int dacComponent = 0;
  DacEntry pending{};
  uint32_t paletteChanges = 0;
  uint32_t pictureChanges = 0;
  ModeChangeHook modeChangeHook = nullptr;
  ModeLeaveHook modeLeaveHook = nullptr;
  bool displayAccepted = true;
};

extern AdapterState adapterState;

}  // namespace hullcat::platform
