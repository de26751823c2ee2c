/*
 * Checks how colours reach the DAC: through the brightness table, as the full 256-colour layout,
 * as greys in black and white, and through the VESA call or the ports. The tests set shared state,
 * call a palette function and read the DAC entries or the kept palette back. Mode flags are put
 * back before the expectations run, since the results are already stored by then.
 */
#include "graphics/palette.h"

#include <gtest/gtest.h>

#include "graphics/graphics_state.h"
#include "support/fresh_state.h"

#include "platform/video/frame.h"
#include "platform/video/vbe_bios.h"
#include "platform/video/video_adapter.h"
#include "util/program_settings.h"

namespace hullcat {
namespace {

// Every test starts from the default palette, brightness 0 and the DAC ports.
class Palette : public test::FreshStateTest {};

platform::DacEntry D(int i) {
  return platform::Dac(static_cast<uint8_t>(i));
}
bool Is(platform::DacEntry e, int r, int g, int b) {
  return e.red == r && e.green == g && e.blue == b;
}

TEST_F(Palette, BrightnessTables) {
  SetBrightness(-63);
  for (uint8_t v : palette.brightnessTable)
    EXPECT_EQ(v, 0);
  SetBrightness(63);
  for (uint8_t v : palette.brightnessTable)
    EXPECT_EQ(v, 63);
  // A positive brightness lifts the low end and keeps 63 fixed. Entry 31 becomes 10 + 31 * 53 / 63
  // = 36 in integer division.
  SetBrightness(10);
  EXPECT_EQ(palette.brightnessTable[0], 10);
  EXPECT_EQ(palette.brightnessTable[63], 63);
  EXPECT_EQ(palette.brightnessTable[31], 10 + 31 * 53 / 63);
  ResetBrightness();
  for (int i = 0; i < 64; ++i)
    EXPECT_EQ(palette.brightnessTable[i], i);
}

TEST_F(Palette, TwoFiftySixColourLayout) {
  platform::BiosSetMode(platform::kBiosModeVga16);
  graphics.colors256 = true;
  ApplyPalette();
  graphics.colors256 = false;
  EXPECT_TRUE(Is(D(4), 63, 0, 0));
  // Entry 20 is 16 + 4, so it must match entry 4.
  EXPECT_TRUE(Is(D(20), 63, 0, 0));  // second copy of the UI colours
  EXPECT_TRUE(Is(D(48 + 5), 23, 23, 23));
  EXPECT_TRUE(Is(D(93), 63, 63, 38));  // hint background
  EXPECT_TRUE(Is(D(89), 63, 63, 0));
  EXPECT_TRUE(Is(D(111), 63, 63, 63));
  EXPECT_TRUE(Is(D(127), 3, 63, 0));
  EXPECT_TRUE(Is(D(128), 37, 37, 50));
  EXPECT_TRUE(Is(D(159), 27, 18, 18));
  EXPECT_TRUE(Is(D(183), 31, 31, 0));
}

TEST_F(Palette, BlackAndWhiteRemembersGreyPictureColours) {
  platform::BiosSetMode(platform::kBiosModeVga16);
  settings.optMono = true;
  SetPaletteEntry(1, 63, 0, 0);
  SetPaletteEntry(12, 0, 63, 0);
  const uint8_t range[3] = {0, 0, 63};
  SetPaletteRange(200, 1, range);
  settings.optMono = false;
  // Full red or full blue gives grey 15 and full green gives 31, so green weighs about twice as
  // much as either.
  EXPECT_TRUE(Is(D(1), 15, 15, 15));
  EXPECT_EQ(palette.uiPalette[12].red, 31);
  EXPECT_EQ(palette.uiPalette[12].blue, 31);
  EXPECT_TRUE(Is(D(200), 15, 15, 15));
}

}  // namespace
}  // namespace hullcat

namespace hullcat {
namespace {

TEST_F(Palette, FailingVesaPaletteCallFallsBackToThePorts) {
  for (bool works : {true, false}) {
    platform::VbeConfiguration() = {};
    platform::VbeConfiguration().paletteFunctionWorks = works;
    palette.useVbePalette = true;
    SetDacEntry(77, 1, 2, 3);
    EXPECT_TRUE(Is(D(77), 1, 2, 3)) << works;
    // Clears the entry so that the second pass cannot succeed on the value left by the first.
    SetDacEntry(77, 0, 0, 0);
  }
  palette.useVbePalette = false;
  platform::VbeConfiguration() = {};
}

}  // namespace
}  // namespace hullcat
