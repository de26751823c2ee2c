/*
 * Turns 6-bit colours into DAC writes: each value is masked, made grey in monochrome, mapped
 * through the brightness table and sent by the VESA BIOS or the ports. ApplyPalette sends the
 * colours of the current mode down that path. SetBrightness only rebuilds the table, so colours
 * already in the DAC keep their look until they are written again.
 */
#include "graphics/palette.h"

#include <algorithm>
#include <iterator>

#include "graphics/graphics_mode.h"
#include "platform/video/vbe_bios.h"
#include "platform/video/video_adapter.h"
#include "util/program_settings.h"

namespace hullcat {

const UiPalette kDefaultUiPalette = {{
    {0, 0, 0},
    {24, 24, 24},
    {48, 48, 48},
    {24, 60, 24},
    {63, 0, 0},
    {16, 32, 16},
    {24, 24, 48},
    {32, 32, 48},
    {24, 24, 32},
    {63, 63, 0},
    {0, 0, 0},
    {0, 0, 0},
    {0, 0, 0},
    {0, 0, 0},
    {0, 0, 0},
    {63, 63, 63},
    // DAC 128..159
    {37, 37, 50},
    {0, 0, 42},
    {21, 21, 63},
    {0, 42, 0},
    {21, 63, 21},
    {0, 42, 42},
    {21, 63, 63},
    {42, 0, 0},
    {63, 21, 21},
    {42, 0, 42},
    {63, 21, 63},
    {42, 42, 0},
    {63, 63, 21},
    {31, 24, 0},
    {48, 24, 0},
    {48, 24, 30},
    {57, 34, 34},
    {63, 30, 0},
    {63, 48, 0},
    {32, 16, 24},
    {48, 24, 63},
    {17, 35, 17},
    {18, 39, 18},
    {19, 42, 19},
    {20, 46, 20},
    {21, 50, 21},
    {22, 53, 22},
    {23, 0, 23},
    {18, 18, 0},
    {12, 12, 0},
    {7, 7, 0},
    {27, 18, 18},
}};

PaletteState palette;

namespace {

// Wraps instead of clamping: 64 would become 0. The ramps in ApplyPalette peak at 63 at most, so
// making one longer needs smaller factors.
uint8_t Component(int value) {
  return static_cast<uint8_t>(value & 0x3F);
}

}  // namespace

BrightnessTable BrightnessTableFor(int16_t level) {
  const int low = level >= 0 ? level : 0;
  const int high = level >= 0 ? 63 : level + 63;
  BrightnessTable table{};
  // Maps 0..63 linearly onto low..high, rounding down. At level 20 the range is 20..63 and entry
  // 32 becomes 20 + 1376 / 63 = 41; at level -20 it is 0..43 and entry 32 becomes 21. Levels
  // beyond -63..63 would give results outside the 6-bit range.
  for (int i = 0; i < 64; ++i)
    table[i] = static_cast<uint8_t>(low + (i * (high - low)) / 63);
  return table;
}

void SetBrightness(int16_t level) {
  palette.brightnessLevel = level;
  palette.brightnessTable = BrightnessTableFor(level);
}

void ResetBrightness() {
  SetBrightness(0);
}

void SetDacEntry(uint8_t index, uint8_t red, uint8_t green, uint8_t blue) {
  // A failed BIOS call falls through to the ports for this entry only; the flag stays set, so the
  // next entry tries the BIOS again.
  if (palette.useVbePalette && platform::VbeSetPaletteEntry(index, red, green, blue)) return;
  // The DAC takes the index first and then exactly three data writes in the order red, green,
  // blue.
  platform::DacWritePortIndex(index);
  platform::DacWritePortData(red);
  platform::DacWritePortData(green);
  platform::DacWritePortData(blue);
}

void SetPaletteEntry(uint8_t index, uint8_t red, uint8_t green, uint8_t blue) {
  red &= 0x3F;
  green &= 0x3F;
  blue &= 0x3F;
  if (settings.optMono) {
    // Green counts double and the weights add up to 4, so white stays 63; {24, 60, 24} becomes 168
    // / 4 = 42.
    auto grey = static_cast<uint8_t>((red + 2 * green + blue) >> 2);
    red = green = blue = grey;
  }
  SetDacEntry(index, palette.brightnessTable[red], palette.brightnessTable[green],
              palette.brightnessTable[blue]);
  // Stores the values from before the brightness table; otherwise the next ApplyPalette would
  // apply the brightness a second time.
  if (index >= 10 && index <= 15) palette.uiPalette[index] = {red, green, blue};
}

void SetPaletteRange(uint8_t first, int count, const uint8_t* rgbTable) {
  // Entries that would pass 255 are dropped, not wrapped round to 0; a start of 192 leaves room
  // for 64.
  for (int i = 0; i < count && first + i < 256; ++i) {
    uint8_t red = rgbTable[3 * i] & 0x3F;
    uint8_t green = rgbTable[3 * i + 1] & 0x3F;
    uint8_t blue = rgbTable[3 * i + 2] & 0x3F;
    if (settings.optMono) {
      auto grey = static_cast<uint8_t>((red + 2 * green + blue) >> 2);
      red = green = blue = grey;
    }
    SetDacEntry(static_cast<uint8_t>(first + i), palette.brightnessTable[red],
                palette.brightnessTable[green], palette.brightnessTable[blue]);
  }
}

void ApplyPalette() {
  const bool colors256 = Uses256Colors();
  for (int i = 0; i < 16; ++i) {
    const Rgb ui = palette.uiPalette[i];
    if (colors256) {
      // The interface colours appear three times in 256-colour mode, at 0, 16 and 32, followed by
      // a grey ramp from 3 to 63 at 48..63.
      SetPaletteEntry(static_cast<uint8_t>(16 + i), ui.red, ui.green, ui.blue);
      SetPaletteEntry(static_cast<uint8_t>(32 + i), ui.red, ui.green, ui.blue);
      SetPaletteEntry(static_cast<uint8_t>(48 + i), Component(4 * i + 3), Component(4 * i + 3),
                      Component(4 * i + 3));
      // Entries 112..127 run from red (63, 3, 0) to green (3, 63, 0).
      SetPaletteEntry(static_cast<uint8_t>(112 + i), Component(63 - 4 * i), Component(4 * i + 3),
                      0);
      SetPaletteEntry(static_cast<uint8_t>(160 + i), 0, Component(4 * i + 3), 0);
      // Half a ramp, dark yellow up to 31 in entries 176..183, which keeps it clear of the picture
      // colours from 192 on.
      if (i <= 7) {
        SetPaletteEntry(static_cast<uint8_t>(176 + i), Component(4 * i + 3), Component(4 * i + 3),
                        0);
      }
    } else {
      // Points attribute register i at DAC entry i. The BIOS defaults send some of the 16 colours
      // to other DAC entries, so the writes below would not show without this.
      platform::BiosSetPaletteRegister(static_cast<uint8_t>(i), static_cast<uint8_t>(i));
    }
    SetPaletteEntry(static_cast<uint8_t>(i), ui.red, ui.green, ui.blue);
  }
  if (!colors256) return;
  // This loop and the next two form one continuous ramp over 64..95: black to (60, 20, 0), then
  // (63, 21, 0) to yellow, then yellow towards white. The hint background, entry 93, is its (63,
  // 63, 38).
  for (int i = 0; i <= 10; ++i)
    SetPaletteEntry(static_cast<uint8_t>(64 + i), Component(6 * i), Component(2 * i), 0);
  for (int i = 1; i <= 15; ++i)
    SetPaletteEntry(static_cast<uint8_t>(74 + i), 63, Component(3 * i + 18), 0);
  for (int i = 0; i < 6; ++i)
    SetPaletteEntry(static_cast<uint8_t>(90 + i), 63, 63, Component(10 * i + 8));
  for (int i = 0; i < 4; ++i)
    SetPaletteEntry(static_cast<uint8_t>(96 + i), 0, 0, Component(7 * i));
  // Entries 100..111 go from dark blue (8, 8, 30) to white (63, 63, 63).
  for (int i = 0; i < 12; ++i) {
    SetPaletteEntry(static_cast<uint8_t>(100 + i), Component(5 * i + 8), Component(5 * i + 8),
                    Component(3 * i + 30));
  }
  for (int i = 0; i < 32; ++i) {
    const Rgb extra = palette.uiPalette[16 + i];
    SetPaletteEntry(static_cast<uint8_t>(128 + i), extra.red, extra.green, extra.blue);
  }
}

}  // namespace hullcat
