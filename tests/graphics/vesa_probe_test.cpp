/*
 * Drives the VESA probe, the window step calculation and the bank switching against the BIOS state
 * that the platform layer exposes. The cases work on the global `vesa` record, so the bank case
 * sets each field it depends on and writes plain values back at its end. The probe case likewise
 * resets the BIOS configuration before and after.
 */
#include "graphics/vesa_probe.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/video/vbe_bios.h"

namespace hullcat {
namespace {

// The step is 64 KB divided by the granularity, so 4 gives 16. A granularity of 0 counts as 64,
// while one that does not divide 64 (48, 3) or exceeds it (128) gives 0.
TEST(VesaProbe, WindowStepFromTheGranularity) {
  struct Case {
    uint16_t granularityKb, step;
  };
  for (const Case& c :
       std::vector<Case>{{64, 1}, {0, 1}, {4, 16}, {1, 64}, {16, 4}, {48, 0}, {128, 0}, {3, 0}}) {
    EXPECT_EQ(WindowStepFor(c.granularityKb), c.step) << c.granularityKb;
  }
}

TEST(VesaProbe, ReportsVersionMemoryAndStatus) {
  platform::VbeConfiguration() = {};
  platform::VbeConfiguration().memoryBlocks = 9;
  VesaModeRecord record = vesa.vesaModeRecord;
  EXPECT_TRUE(ProbeVesa(record));
  EXPECT_EQ(vesa.vesaStatus, kVesaModeUnusable);  // stays 2 until the set-up has checked the mode
  EXPECT_EQ(vesa.vbeVersion, 0x0200);
  EXPECT_EQ(vesa.videoMemoryBlocks, 9);
  record.mode = 0x0105;
  // The result is no success flag: it is true with an unusable mode, but false both with a usable
  // one and without a BIOS.
  EXPECT_FALSE(ProbeVesa(record));
  EXPECT_EQ(vesa.vesaStatus, kVesaOk);
  platform::VbeConfiguration().present = false;
  EXPECT_FALSE(ProbeVesa(record));
  EXPECT_EQ(vesa.vesaStatus, kVesaNoBios);
  EXPECT_EQ(vesa.videoMemoryBlocks, 0);
  platform::VbeConfiguration() = {};
}

TEST(VesaProbe, BanksMoveTheWindowsOnlyWhenNeeded) {
  struct Call {
    uint16_t bank;
    bool next, needRead;
    uint32_t moves;  // window calls made by this step
    uint16_t primaryAt, secondaryAt;
  };
  // Granularity 4 KB (step 16), writing through window B, reading through window A.
  vesa.windowStep = 16;
  vesa.primaryWindow = 1;
  vesa.secondaryWindow = 0;
  vesa.currentBank = vesa.secondaryBank = 0;
  platform::VbeSetWindowPosition(0, 0);
  platform::VbeSetWindowPosition(1, 0);
  const std::vector<Call> calls = {
      {0, false, true, 0, 0, 0},    // already there
      {1, false, false, 1, 16, 0},  // writing only: the reading window stays
      {1, false, true, 1, 16, 16}, {1, false, true, 0, 16, 16},
      {0, true, false, 1, 32, 16},  // NextBank moves unconditionally
      {0, true, true, 2, 48, 48},
  };
  // A window position is bank times step: the last row goes from bank 2 to 3, so both windows land
  // at 48.
  for (const Call& c : calls) {
    const uint32_t before = platform::VbeWindowMoves();
    if (c.next) {
      NextBank(c.needRead);
    } else {
      SelectBank(c.bank, c.needRead);
    }
    EXPECT_EQ(platform::VbeWindowMoves() - before, c.moves) << c.bank << c.next << c.needRead;
    EXPECT_EQ(platform::VbeWindowPosition(1), c.primaryAt);
    EXPECT_EQ(platform::VbeWindowPosition(0), c.secondaryAt);
  }
  vesa.windowStep = 1;
  vesa.primaryWindow = 0;
  vesa.secondaryWindow = -1;
  vesa.currentBank = vesa.secondaryBank = 0;
}

}  // namespace
}  // namespace hullcat
