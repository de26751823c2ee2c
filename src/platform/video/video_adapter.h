// The emulated video adapter: the BIOS video modes, the video memory behind segment
// A000h, the EGA palette registers and the 256-entry DAC. The display back ends
// show its visible part; the graphics code of the program drives it as it would a
// real card.
//
// Its video memory is that of the mode set (video_memory.h reaches it the way the
// CPU does):
// - mode 13h (the title): 64,000 bytes, one byte per pixel, at A000h;
// - mode 12h: four bit planes of 64 KB behind the graphics controller (vga_planes.h);
// - the VESA mode: linear memory of the size the VESA BIOS reports, seen through its
//   64 KB windows (vesa_memory.h).
// In text mode there is none.
#pragma once

#include <cstddef>
#include <cstdint>

namespace hullcat::platform {

class VgaPlanes;
class VesaMemory;
struct VesaWindowLayout;

constexpr uint8_t kBiosModeText = 0x03;
constexpr uint8_t kBiosModeVga16 = 0x12;
constexpr uint8_t kBiosModeTitle = 0x13;
// The adapter's own number for the VESA 640 x 480 x 256 mode while it is set.
constexpr uint16_t kVesaMode640x480 = 0x0101;

constexpr int kSurfaceWidth = 640;
constexpr int kVisibleRows = 480;
constexpr int kTitleWidth = 320;
constexpr int kTitleHeight = 200;

enum class VideoMode { kText, kVga16, kTitle, kVesa256 };

struct DacEntry {
  uint8_t red, green, blue;  // 6-bit values 0..63
};

// Video BIOS: set mode (INT 10h AH=00h) and get mode (AH=0Fh; the VESA mode reports
// the BIOS mode it replaced, as real cards do not know it either). Setting a mode
// clears its memory and puts the graphics controller and the palette registers back
// to their defaults.
void BiosSetMode(uint8_t mode);
uint8_t BiosGetMode();
// Read pixel (INT 10h AH=0Dh, page 0): the colour at (x, y) in modes 12h and 13h; 0
// in the other modes and outside the memory. It leaves the registers as they were.
uint8_t BiosReadPixel(int x, int y);
// EGA palette register (INT 10h AX=1000h): attribute register -> DAC index in 16-colour mode.
void BiosSetPaletteRegister(uint8_t reg, uint8_t value);
uint8_t PaletteRegister(uint8_t reg);

// Called by the VESA BIOS emulation when it switches into its mode: linear memory of
// `memoryBytes` seen through windows laid out as given.
void EnterVesaMode(uint32_t memoryBytes, const VesaWindowLayout& layout);

VideoMode CurrentVideoMode();

// The hardware behind the memory: the planes and registers of the 16-colour modes
// (present in every mode, as on a real card) and, while the VESA mode is on, its
// memory (nullptr otherwise).
VgaPlanes& VgaHardware();
VesaMemory* VesaHardware();

// The linear memory of mode 13h at A000:0000 (64,000 bytes) and its size; nullptr
// and 0 in the other modes, whose memory is reached through video_memory.h.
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

// Counters of the changes of what the screen shows, so that the display presents a
// frame only when something changed: the palette count moves with every DAC or
// palette register write and every mode switch, the picture count with every write
// to video memory (and NoteVideoChange, for memory written directly). The video
// change count is their sum.
uint32_t VideoChangeCount();
uint32_t PaletteChangeCount();
void NoteVideoChange();

}  // namespace hullcat::platform
