/*
 * Looks a mode up in the VESA BIOS and moves the 64 KB window through video memory. The functions
 * share `vesa`: the window step and window choice must be set before SelectBank or NextBank is
 * used, and the recorded positions must match the hardware, since SelectBank trusts them to skip
 * calls.
 */
#include "graphics/vesa_probe.h"

#include <cstring>

#include "platform/video/vbe_bios.h"
#include "util/bytes.h"

namespace hullcat {

namespace {

constexpr uint16_t kMinimumVbeVersion = 0x0101;
constexpr uint16_t kModeListEnd = 0xFFFF;
constexpr uint16_t kBankKb = 64;

}  // namespace

uint32_t RowAddress640(int y) {
  return static_cast<uint32_t>(y) * 640;
}

VesaState vesa;

bool ProbeVesa(VesaModeRecord& mode) {
  vesa.vesaStatus = kVesaNoBios;
  vesa.videoMemoryBlocks = 0;
  uint8_t info[platform::kVbeControllerInfoSize] = {};
  // This signature on entry asks the BIOS for the VBE 2.0 form of the block; a successful call
  // replaces it with "VESA".
  std::memcpy(info, "VBE2", 4);
  // Spoils the signature, so a failed call ends in the same rejection as a missing BIOS.
  if (platform::VbeGetControllerInfo(info) != platform::kVbeOk) info[0] = 0;
  const uint16_t version = ReadU16(info + platform::kVbeInfoVersion);
  if (std::memcmp(info + platform::kVbeInfoSignature, "VESA", 4) != 0 ||
      version < kMinimumVbeVersion) {
    return false;
  }
  vesa.vbeVersion = version;
  vesa.videoMemoryBlocks = ReadU16(info + platform::kVbeInfoTotalMemory);
  vesa.vesaStatus = kVesaModeUnusable;
  // The emulated BIOS keeps its mode list inside the block (segment 0); a pointer
  // elsewhere, or a list without its end mark, is not followed past the block.
  const uint16_t listOffset = ReadU16(info + platform::kVbeInfoModeList);
  const uint16_t listSegment = ReadU16(info + platform::kVbeInfoModeList + 2);
  // Starting at the block's size makes the loop below run zero times.
  const int listStart = listSegment == 0 ? listOffset : platform::kVbeControllerInfoSize;
  for (int at = listStart; at + 2 <= platform::kVbeControllerInfoSize; at += 2) {
    const uint16_t listed = ReadU16(info + at);
    if (listed == kModeListEnd) break;
    if (listed == mode.mode) return true;
  }
  vesa.vesaStatus = kVesaOk;
  return false;
}

uint16_t WindowStepFor(uint16_t granularityKb) {
  if (granularityKb == 0) granularityKb = kBankKb;
  // A granularity of 4 KB gives 16 steps per bank; 48 KB cannot reach every bank start and gives
  // 0.
  if (granularityKb > kBankKb || kBankKb % granularityKb != 0) return 0;
  return static_cast<uint16_t>(kBankKb / granularityKb);
}

void SelectBank(uint16_t bank, bool needRead) {
  // With 16 steps per bank, bank 3 is window position 48.
  const auto position = static_cast<uint16_t>(bank * vesa.windowStep);
  if (position != vesa.currentBank) {
    vesa.currentBank = position;
    platform::VbeSetWindowPosition(static_cast<uint8_t>(vesa.primaryWindow), position);
  }
  if (needRead && vesa.secondaryWindow >= 0 && position != vesa.secondaryBank) {
    vesa.secondaryBank = position;
    platform::VbeSetWindowPosition(static_cast<uint8_t>(vesa.secondaryWindow), position);
  }
}

void NextBank(bool needRead) {
  // Counts on from the recorded position, so the window must already stand at the bank before.
  vesa.currentBank = static_cast<uint16_t>(vesa.currentBank + vesa.windowStep);
  platform::VbeSetWindowPosition(static_cast<uint8_t>(vesa.primaryWindow), vesa.currentBank);
  if (needRead && vesa.secondaryWindow >= 0) {
    vesa.secondaryBank = vesa.currentBank;
    platform::VbeSetWindowPosition(static_cast<uint8_t>(vesa.secondaryWindow), vesa.secondaryBank);
  }
}

}  // namespace hullcat
