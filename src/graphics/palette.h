// The colour palette: the 16 user-interface colours and their ramps, black-and-white
// rendering, and the brightness table every DAC value passes through.
#pragma once

#include <array>
#include <cstdint>

namespace hullcat {

struct Rgb {
  uint8_t red, green, blue;  // 6-bit DAC values 0..63
};

constexpr int kUiPaletteEntries = 48;
using UiPalette = std::array<Rgb, kUiPaletteEntries>;
// The default contents of palette.uiPalette.
extern const UiPalette kDefaultUiPalette;

// The hint bubble's background in 256-colour mode.
constexpr uint8_t kHintBackground256 = 93;
// Where the 64 colours of a 256-colour picture go.
constexpr uint8_t kPicturePaletteStart = 192;

using BrightnessTable = std::array<uint8_t, 64>;
// The table every 6-bit DAC value passes through at a brightness level (-63..63):
// the identity at 0, the range squeezed towards white above it, towards black below.
BrightnessTable BrightnessTableFor(int16_t level);

// The palette's state. `palette = {}` is the state at the start of the program: the
// default palette, brightness 0 and the DAC written through the ports.
struct PaletteState {
  // Entries 0..15 are the UI colours (10..14 hold the colours of the last 16-colour
  // picture, 15 is white); entries 16..47 go to DAC 128..159 in 256-colour mode.
  UiPalette uiPalette = kDefaultUiPalette;
  int16_t brightnessLevel = 0;  // -63..63
  BrightnessTable brightnessTable = BrightnessTableFor(0);
  // Write DAC entries through the VESA BIOS rather than the ports.
  bool useVbePalette = false;
};

extern PaletteState palette;

void SetBrightness(int16_t level);
void ResetBrightness();

// Raw write of one DAC entry (VESA BIOS when enabled and working, else the ports).
void SetDacEntry(uint8_t index, uint8_t red, uint8_t green, uint8_t blue);
// One entry through black-and-white conversion and the brightness table; entries
// 10..15 are remembered in palette.uiPalette (after the grey conversion).
void SetPaletteEntry(uint8_t index, uint8_t red, uint8_t green, uint8_t blue);
// `count` entries from a table of red, green, blue bytes, converted like
// SetPaletteEntry but not remembered.
void SetPaletteRange(uint8_t first, int count, const uint8_t* rgbTable);
// Programs every palette entry of the current mode (256 colours when Uses256Colors).
void ApplyPalette();

}  // namespace hullcat
