// The emulated video adapter: the BIOS video modes, the video memory behind segment
// A000h, the EGA palette registers and the 256-entry DAC. The display back ends
// show its visible part; the graphics code of the program drives it as it would a
// real card.
//
// Video memory is one byte per pixel in every graphics mode: 320 x 200 in mode 13h,
// 640 x kSurfaceRows in mode 12h and in the VESA mode (only the first 480 rows are
// on the screen; the rows below serve the program as off-screen work space).
#pragma once

#include <cstddef>
#include <cstdint>

namespace hullcat::platform {

constexpr uint8_t kBiosModeText = 0x03;
constexpr uint8_t kBiosModeVga16 = 0x12;
constexpr uint8_t kBiosModeTitle = 0x13;
// The adapter's own number for the VESA 640 x 480 x 256 mode while it is set.
constexpr uint16_t kVesaMode640x480 = 0x0101;

constexpr int kSurfaceWidth = 640;
constexpr int kSurfaceRows = 960;
constexpr int kVisibleRows = 480;
constexpr int kTitleWidth = 320;
constexpr int kTitleHeight = 200;

enum class VideoMode { kText, kVga16, kTitle, kVesa256 };

struct DacEntry {
  uint8_t red, green, blue;  // 6-bit values 0..63
};

// Video BIOS: set mode (INT 10h AH=00h) and get mode (AH=0Fh; the VESA mode reports
// the BIOS mode it replaced, as real cards do not know it either).
void BiosSetMode(uint8_t mode);
uint8_t BiosGetMode();
// EGA palette register (INT 10h AX=1000h): attribute register -> DAC index in 16-colour mode.
void BiosSetPaletteRegister(uint8_t reg, uint8_t value);
uint8_t PaletteRegister(uint8_t reg);

// Called by the VESA BIOS emulation when it switches into or out of its mode.
void SetVesaModeActive(bool active);

VideoMode CurrentVideoMode();

// The start of the video memory (A000:0000) and its size in bytes for the current
// mode: 64000 in mode 13h, kSurfaceWidth * kSurfaceRows in the 640-wide modes, 0 in
// text mode.
uint8_t* VideoMemory();
size_t VideoMemorySize();

// The DAC, through its ports: 3C8h takes the index, 3C9h takes red, green, blue in
// turn and then moves on to the next index.
void DacWritePortIndex(uint8_t index);
void DacWritePortData(uint8_t value);
DacEntry Dac(uint8_t index);
void SetDac(uint8_t index, DacEntry entry);

// The display back end's hook, called after every mode change with the new mode;
// it answers whether it can show that mode (a window could be opened).
using ModeChangeHook = bool (*)(VideoMode mode);
void SetModeChangeHook(ModeChangeHook hook);
// Whether the display could show the mode last set; true without a back end.
bool DisplayAcceptedMode();

// Called before every mode change with the mode about to be set, while the old
// picture is still in video memory (so that the display can keep a copy of it).
using ModeLeaveHook = void (*)(VideoMode next);
void SetModeLeaveHook(ModeLeaveHook hook);

// Counts every change of the picture (video memory written through the program's
// drawing, a DAC or palette register write, a mode switch), so that the display
// presents a frame only when something changed.
uint32_t VideoChangeCount();
void NoteVideoChange();

}  // namespace hullcat::platform
