// The colour palette: the 16 user-interface colours and their ramps, black-and-white
// rendering, and the brightness table every DAC value passes through.
#pragma once

#include <cstdint>

namespace hullcat {

struct Rgb {
  uint8_t red, green, blue;  // 6-bit DAC values 0..63
};

constexpr int kUiPaletteEntries = 48;
// Entries 0..15 are the UI colours (10..14 hold the colours of the last 16-colour
// picture, 15 is white); entries 16..47 go to DAC 128..159 in 256-colour mode.
extern Rgb uiPalette[kUiPaletteEntries];
// The default contents of uiPalette.
extern const Rgb kDefaultUiPalette[kUiPaletteEntries];

// The hint bubble's background in 256-colour mode.
constexpr uint8_t kHintBackground256 = 93;
// Where the 64 colours of a 256-colour picture go.
constexpr uint8_t kPicturePaletteStart = 192;

extern int16_t brightnessLevel;  // -63..63
extern uint8_t brightnessTable[64];
// Write DAC entries through the VESA BIOS rather than the ports.
extern bool useVbePalette;

void SetBrightness(int16_t level);
void ResetBrightness();
// The default palette, brightness 0 and the DAC written through the ports.
void ResetPaletteState();

// Raw write of one DAC entry (VESA BIOS when enabled and working, else the ports).
void SetDacEntry(uint8_t index, uint8_t red, uint8_t green, uint8_t blue);
// One entry through black-and-white conversion and the brightness table; entries
// 10..15 are remembered in uiPalette (after the grey conversion).
void SetPaletteEntry(uint8_t index, uint8_t red, uint8_t green, uint8_t blue);
// `count` entries from a table of red, green, blue bytes, converted like
// SetPaletteEntry but not remembered.
void SetPaletteRange(uint8_t first, int count, const uint8_t* rgbTable);
// Programs every palette entry of the current mode (optForce256 = 256 colours).
void ApplyPalette();

}  // namespace hullcat
