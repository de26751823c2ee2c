/*
 * Starts and ends graphics on an emulated display adapter and checks the chosen mode, the failure
 * messages, the window and height arithmetic and the order of the steps. The configuration lives
 * in globals that InitGraphics and VesaDriver::Create depend on, so a test sets them before the
 * call. The fixture resets them around each test, and tests that loop over display configurations
 * reset them again for each case. A failed start ends the program; the tests catch that exit and
 * compare its code and output.
 */
#include "graphics/graphics_mode.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "devices/timer.h"
#include "graphics/display_settings.h"
#include "graphics/draw_state.h"
#include "graphics/graphics_state.h"
#include "graphics/graphics_steps.h"
#include "graphics/palette.h"
#include "graphics/text.h"
#include "graphics/vesa_driver.h"
#include "graphics/vesa_probe.h"
#include "io/fatal_error.h"
#include "io/memory.h"
#include "io/resource_catalogue.h"
#include "platform/video/vbe_bios.h"
#include "platform/video/video_adapter.h"
#include "shell/hook_setup.h"
#include "support/fresh_state.h"
#include "support/injected_fault.h"
#include "support/resource_fixture.h"
#include "support/test_exit.h"
#include "support/test_font.h"
#include "util/builtin_settings.h"
#include "util/program_settings.h"

namespace hullcat {
namespace {

using platform::VbeConfiguration;

// Puts the emulated card, the switches and the display settings back to a state in which a 256
// colour start succeeds. It does not touch palette.useVbePalette, so a test that turns this on has
// to clear it itself.
void ResetDisplay() {
  VbeConfiguration() = {};
  platform::WindowsEmulation() = {};
  // A hook that refuses modes, if left in place, would make the starts of later cases fail too.
  platform::SetModeChangeHook(nullptr);
  settings.optWindows = settings.optForce256 = settings.optVga16 = settings.optMono = false;
  displaySettings = {};
  settings.optionBits = kDefaultOptionBits;
  vesa.vesaStatus = kVesaOk;
  ResetTimerService();
}

// Gives `count` copies of one font under consecutive resource numbers; the font at
// kResourceFontBase + i is the one that ends up in slot i of the font table.
std::map<uint16_t, tools::Bytes> Fonts(int count) {
  test::TestFontDesign design;
  design.glyphs['A'] = {{"#", "#"}};
  std::map<uint16_t, tools::Bytes> fonts;
  for (int i = 0; i < count; ++i)
    fonts[kResourceFontBase + i] = test::MakeTestFont(design);
  return fonts;
}

class GraphicsStart : public test::FreshStateTest {
 protected:
  void SetUp() override {
    FreshStateTest::SetUp();
    ResetDisplay();
    // The timer test relies on the steps being installed here: after ResetGraphicsSteps, the same
    // start leaves the timer unhooked.
    InstallProgramHooks();
    resources.Install(Fonts(5));
  }
  void TearDown() override {
    // Runs even when a test has already ended graphics or its start failed, so DoneGraphics has to
    // cope with being called again. It comes before the reset, while the configuration graphics
    // ran with is still in place.
    DoneGraphics();
    ResetDisplay();
    FreshStateTest::TearDown();
  }
  // Starts graphics expecting the start to fail; gives what it printed.
  test::ExitResult FailingStart() {
    // InitGraphics does not return an error but leaves the program. After the caught exit the
    // display must be back in text mode, whichever stage failed.
    auto result = test::ExpectProgramExit([] { InitGraphics(false, 0); });
    EXPECT_EQ(platform::CurrentVideoMode(), platform::VideoMode::kText);
    return result;
  }
  test::ResourceState resources;
};

TEST_F(GraphicsStart, ModeChoice) {
  struct Case {
    const char* what;
    bool windows, ntDosBox, w, x, v, vbe;
    std::vector<uint16_t> modes;
    bool colors256, windowsAfter;
  };
  // Without /x, 256 colours need a VESA BIOS that lists mode 0x0101, and neither /v, /w nor
  // Windows. /x wins over Windows for the colours, yet optWindows still ends up true.
  const std::vector<Case> cases = {
      {"VESA card", false, false, false, false, false, true, {0x0101}, true, false},
      {"/v", false, false, false, false, true, true, {0x0101}, false, false},
      {"/w", false, false, true, false, false, true, {0x0101}, false, true},
      {"Windows", true, false, false, false, false, true, {0x0101}, false, true},
      {"NT DOS box", false, true, false, false, false, true, {0x0101}, false, true},
      {"/x under Windows", true, false, false, true, false, true, {0x0101}, true, true},
      {"no VESA BIOS", false, false, false, false, false, false, {0x0101}, false, false},
      {"mode not listed", false, false, false, false, false, true, {0x0103, 0x0111}, false, false},
  };
  for (const Case& c : cases) {
    ResetDisplay();
    platform::WindowsEmulation() = {c.windows, c.ntDosBox};
    VbeConfiguration().present = c.vbe;
    VbeConfiguration().modes = c.modes;
    settings.optWindows = c.w;
    settings.optForce256 = c.x;
    settings.optVga16 = c.v;
    // 99 is a marker that a probe would overwrite, so finding it afterwards shows that none ran.
    // It has to follow ResetDisplay, which stores kVesaOk here.
    vesa.vesaStatus = 99;
    // Detection comes first because the choice depends on it: under Windows the same card gives 16
    // colours.
    DetectWindows();
    ChooseDisplayMode();
    EXPECT_EQ(Uses256Colors(), c.colors256) << c.what;
    EXPECT_EQ(settings.optForce256, c.x) << c.what << ": /x keeps meaning only /x";
    EXPECT_EQ(settings.optWindows, c.windowsAfter) << c.what;
    if (c.x) {
      EXPECT_EQ(vesa.vesaStatus, 99) << c.what << ": no probe under /x";
    }
  }
}

TEST_F(GraphicsStart, FailedVesaSetUpsSayWhy) {
  const std::string fatal = "FATAL: Can't initialize graphics mode.\n";
  const std::string window =
      "- Hardware configuration not supported. Please run the VESA.EXE program\n"
      "  that came with VNT and mail its output to Brannoc. Force VNT to 16 colors\n"
      "  with \"VN /v\" until I found a solution for your graphics board.\n";
  struct Case {
    const char* what;
    void (*configure)();
    std::string message;
  };
  // Each case spoils one thing on an otherwise working card. A BIOS of version 1.0 is reported
  // like a missing one, while an unlisted mode and a failed mode set add no line of their own. The
  // granularity must divide 64 KB: 48 does not, and 128 is larger than the window.
  const std::vector<Case> cases = {
      {"no VESA BIOS", [] { VbeConfiguration().present = false; }, "- VESA BIOS not available.\n"},
      {"VBE 1.0", [] { VbeConfiguration().version = 0x0100; }, "- VESA BIOS not available.\n"},
      {"mode not listed", [] { VbeConfiguration().modes = {0x0103}; }, ""},
      {"mode not supported", [] { VbeConfiguration().modeAttributes = 0x009A; },
       "- 640x480 in 256 colors not supported.\n"},
      {"32 KB window", [] { VbeConfiguration().windowSizeKb = 32; }, window},
      {"48 KB granularity", [] { VbeConfiguration().granularityKb = 48; }, window},
      {"128 KB granularity", [] { VbeConfiguration().granularityKb = 128; }, window},
      {"window A not writable, no B", [] { VbeConfiguration().windowAAttributes = 0x03; }, window},
      {"split windows, different segments",
       [] {
         // Window A can only be read and B only written. Such a pair works when both share a
         // segment, as WindowLayouts shows with 0xA000; here B lies at 0xB000, so the pair is
         // refused.
         VbeConfiguration().windowAAttributes = 0x03;
         VbeConfiguration().windowBAttributes = 0x05;
         VbeConfiguration().windowBSegment = 0xB000;
       },
       window},
      {"refresh rate above the pixel clock",
       [] {
         // The modeline counts only from VBE 3.0 on, so the version is raised with it; on 2.0 it
         // would be ignored and the start would succeed.
         displaySettings.videoModeline.enabled = 1;
         VbeConfiguration().version = 0x0300;
         VbeConfiguration().maxPixelClock = 25000000;
       },
       "- Requested refresh rate (`Video.Modeline') not supported.\n"},
      {"no nearest pixel clock",
       [] {
         displaySettings.videoModeline.enabled = 1;
         VbeConfiguration().version = 0x0300;
         VbeConfiguration().nearestClockWorks = false;
       },
       "- Requested refresh rate (`Video.Modeline') not supported.\n"},
      {"mode set fails", [] { VbeConfiguration().setModeWorks = false; }, ""},
      {"display cannot show the mode",
       [] { platform::SetModeChangeHook([](platform::VideoMode) { return false; }); }, ""},
  };
  for (const Case& c : cases) {
    ResetDisplay();
    c.configure();
    // Forces the VESA path without a probe. Otherwise a card without a usable mode would just lead
    // to 16 colours, and there would be no failure to report. It must follow ResetDisplay, which
    // clears the switch.
    settings.optForce256 = true;
    test::ExitResult result = FailingStart();
    EXPECT_EQ(result.code, 1) << c.what;
    EXPECT_EQ(result.output, fatal + c.message) << c.what;
    DoneGraphics();
  }
}

TEST_F(GraphicsStart, SixteenColoursFailWithoutTheVesaLines) {
  platform::SetModeChangeHook([](platform::VideoMode) { return false; });
  settings.optVga16 = true;
  // A VESA failure is on record, yet the output below holds only the first line: the reasons
  // belong to the 256 colour start alone.
  vesa.vesaStatus = kVesaNoBios;
  test::ExitResult result = FailingStart();
  EXPECT_EQ(result.code, 1);
  EXPECT_EQ(result.output, "FATAL: Can't initialize graphics mode.\n");
}

TEST_F(GraphicsStart, WindowLayouts) {
  struct Case {
    const char* what;
    uint8_t a, b;
    uint16_t granularity;
    // Window numbers, 0 for A and 1 for B. The primary window is the one written through; the
    // secondary is the one read through, or -1 when a single window does both.
    int16_t primary, secondary;
    // Granularity units in a 64 KB window: 64 / 4 = 16 and 64 / 16 = 4. A granularity of 0 counts
    // as 64 KB and gives 1 instead of a division by zero.
    uint16_t step;
  };
  const std::vector<Case> cases = {
      {"window A", 0x07, 0x00, 64, 0, -1, 1},
      {"window B", 0x01, 0x07, 0, 1, -1, 1},
      {"read A, write B", 0x03, 0x05, 4, 1, 0, 16},
      {"write A, read B", 0x05, 0x03, 16, 0, 1, 4},
  };
  for (const Case& c : cases) {
    ResetDisplay();
    VbeConfiguration().windowAAttributes = c.a;
    VbeConfiguration().windowBAttributes = c.b;
    VbeConfiguration().windowBSegment = 0xA000;
    VbeConfiguration().granularityKb = c.granularity;
    // Create switches the mode itself, without InitGraphics, and deleting the driver returns to
    // text mode. The caller owns the result, which is null on failure.
    VesaDriver* driver = VesaDriver::Create(vesa.vesaModeRecord);
    ASSERT_NE(driver, nullptr) << c.what;
    EXPECT_EQ(vesa.primaryWindow, c.primary) << c.what;
    EXPECT_EQ(vesa.secondaryWindow, c.secondary) << c.what;
    EXPECT_EQ(vesa.windowStep, c.step) << c.what;
    EXPECT_EQ(vesa.vesaMode.windowStep, c.step) << c.what;
    EXPECT_EQ(driver->width, 640);
    EXPECT_EQ(driver->height, 480);
    delete driver;
    EXPECT_EQ(platform::CurrentVideoMode(), platform::VideoMode::kText);
  }
}

TEST_F(GraphicsStart, RefreshRateAndPaletteFunction) {
  struct Case {
    const char* what;
    uint16_t version;
    uint8_t modeline;
    uint32_t optionBits;
    bool crtc, vbePalette;
  };
  // Two independent rules: the refresh rate is applied only with a modeline and VBE 3.0, and the
  // palette function is used from VBE 2.0 on unless kOptionNoVbePalette forbids it.
  const std::vector<Case> cases = {
      {"VBE 2.0", 0x0200, 0, kDefaultOptionBits, false, true},
      {"modeline on VBE 2.0 is ignored", 0x0200, 1, kDefaultOptionBits, false, true},
      {"modeline on VBE 3.0", 0x0300, 1, kDefaultOptionBits, true, true},
      {"palette function forbidden", 0x0200, 0, kDefaultOptionBits | kOptionNoVbePalette, false,
       false},
      {"VBE 1.2", 0x0102, 0, kDefaultOptionBits, false, false},
  };
  for (const Case& c : cases) {
    ResetDisplay();
    VbeConfiguration().version = c.version;
    // High enough for the modeline to be accepted; with 25000000 the set-up fails.
    VbeConfiguration().maxPixelClock = 40000000;
    displaySettings.videoModeline.enabled = c.modeline;
    settings.optionBits = c.optionBits;
    VesaDriver* driver = VesaDriver::Create(vesa.vesaModeRecord);
    ASSERT_NE(driver, nullptr) << c.what;
    EXPECT_EQ(platform::VbeLastModeUsedCrtc(), c.crtc) << c.what;
    EXPECT_EQ(palette.useVbePalette, c.vbePalette) << c.what;
    delete driver;
    // ResetDisplay leaves this flag alone, and a leftover true could pass for the result of the
    // next case.
    palette.useVbePalette = false;
  }
}

TEST_F(GraphicsStart, EngineHeightFollowsTheVideoMemory) {
  struct Case {
    bool colors256;
    uint16_t blocks;
    bool limitRows;
    int16_t height;
  };
  // The work space ends where the video memory does: 819 whole rows of 80 bytes in a
  // 64 KB plane, of 640 bytes in 512 KB.
  const std::vector<Case> cases = {{true, 9, false, 820},
                                   {true, 10, false, 960},
                                   {true, 16, true, 820},
                                   {true, 8, false, 819},
                                   {false, 16, false, 819}};
  // A block is 64 KB. Nine blocks would hold 921 rows of 640 bytes, but the height stays at 820;
  // ten hold 1024 and give 960. Sixteen blocks with limitVideoRows are held to 820 as well. Eight
  // hold only 819, so there the memory sets the limit.
  for (const Case& c : cases) {
    ResetDisplay();
    VbeConfiguration().memoryBlocks = c.blocks;
    displaySettings.limitVideoRows = c.limitRows;
    // Only /v is set here; the 256 colour cases rely on the probe finding the default card's mode.
    settings.optVga16 = !c.colors256;
    InitGraphics(false, 0);
    ASSERT_NE(drawing.activeDriver, nullptr);
    EXPECT_EQ(drawing.activeDriver->height, c.height) << c.blocks;
    EXPECT_EQ(Uses256Colors(), c.colors256);
    EXPECT_EQ(platform::CurrentVideoMode(),
              c.colors256 ? platform::VideoMode::kVesa256 : platform::VideoMode::kVga16);
    DoneGraphics();
  }
}

TEST_F(GraphicsStart, StartAndEnd) {
  settings.optWindows = true;  // 16 colours, the timer stays slow
  InitGraphics(false, 0);
  EXPECT_TRUE(graphics.graphicsActive);
  EXPECT_FALSE(TimerHooked());
  EXPECT_EQ(pen.currentFont, 0);
  EXPECT_EQ(pen.textBackColor, -1);
  for (int slot = 0; slot <= 4; ++slot)
    EXPECT_NE(graphics.fontTable[slot], nullptr) << slot;
  EXPECT_EQ(platform::PaletteRegister(7), 7);
  // DAC values have six bits, so 63 is full intensity.
  EXPECT_EQ(platform::Dac(15).red, 63);
  DoneGraphics();
  EXPECT_FALSE(graphics.graphicsActive);
  EXPECT_EQ(drawing.activeDriver, nullptr);
  EXPECT_EQ(graphics.fontTable[0], nullptr);
  EXPECT_EQ(platform::CurrentVideoMode(), platform::VideoMode::kText);
}

TEST_F(GraphicsStart, TheFastTimerRunsWithGraphics) {
  // Unlike in StartAndEnd, optWindows is false here, and that is what lets the timer be hooked.
  InitGraphics(false, 0);
  EXPECT_TRUE(TimerHooked());
  DoneGraphics();
  EXPECT_FALSE(TimerHooked());
}

// The installed steps run at their places: what each sees of the graphics state
// shows where it ran.
std::vector<std::string> stepLog;
// Steps are called without arguments, so the letter that identifies one is a template argument and
// each letter gives a function of its own.
template <char kName>
void LogStep() {
  // An entry is the letter followed by what exists at that moment, such as "M+engine+fonts" once
  // the driver and the fonts are there but graphics is not yet marked active.
  stepLog.push_back(std::string(1, kName) + (drawing.activeDriver != nullptr ? "+engine" : "") +
                    (graphics.fontTable[0] != nullptr ? "+fonts" : "") +
                    (graphics.graphicsActive ? "+active" : ""));
}

TEST_F(GraphicsStart, StepsOfTheLayersAboveRunInTheirPlaces) {
  using enum GraphicsStepKind;
  // These replace the steps the fixture installed, so neither the real timer nor the real mouse
  // takes part.
  SetGraphicsStep(kStartTimer, LogStep<'T'>);
  SetGraphicsStep(kCreateMouse, LogStep<'M'>);
  SetGraphicsStep(kSetMouseShape, LogStep<'S'>);
  SetGraphicsStep(kCloseWindows, LogStep<'W'>);
  SetGraphicsStep(kDropMouse, LogStep<'D'>);
  SetGraphicsStep(kStopTimer, LogStep<'t'>);
  stepLog.clear();
  InitGraphics(false, 0);
  // The fonts are loaded before the timer starts, and the driver is created after it. The mouse
  // steps need the driver, so they come next, and graphicsActive is set last.
  EXPECT_EQ(stepLog, (std::vector<std::string>{"T+fonts", "M+engine+fonts", "S+engine+fonts"}));
  stepLog.clear();
  DoneGraphics();
  // Windows are closed while the driver and fonts can still be used. Both are gone when the mouse
  // is dropped and the timer stopped, and graphicsActive is cleared only after that.
  EXPECT_EQ(stepLog, (std::vector<std::string>{"W+engine+fonts+active", "D+active", "t+active"}));

  // Without steps the start and the end still work.
  ResetGraphicsSteps();
  InitGraphics(false, 0);
  EXPECT_FALSE(TimerHooked());
  DoneGraphics();
}

TEST_F(GraphicsStart, FontsZeroToThreeAreRequired) {
  for (int missing = 0; missing <= 4; ++missing) {
    std::map<uint16_t, tools::Bytes> fonts = Fonts(5);
    fonts.erase(static_cast<uint16_t>(kResourceFontBase + missing));
    // Stands in for the fixture's fonts during this round. DoneGraphics at the end of the loop
    // body runs while it still exists.
    test::ResourceState state;
    state.Install(fonts);
    if (missing == 4) {
      // Font 4 is optional: the start succeeds and its slot stays null, so code that uses this
      // slot must allow for that.
      InitGraphics(false, 0);
      EXPECT_TRUE(graphics.graphicsActive);
      EXPECT_EQ(graphics.fontTable[4], nullptr);
    } else {
      test::ExitResult result = FailingStart();
      EXPECT_EQ(result.code, 1) << missing;
      EXPECT_EQ(result.output, "\rFATAL: Error loading fonts.\n") << missing;
    }
    DoneGraphics();
  }
}

// A required font that is there but finds no memory is no silently empty font.
TEST_F(GraphicsStart, ARequiredFontWithoutMemoryIsOutOfMemory) {
  const std::map<uint16_t, tools::Bytes> fonts = Fonts(5);
  const auto fontBytes = static_cast<uint32_t>(fonts.begin()->second.size());
  // Room for no font; for font 0 only (font 1 fails); for all of them.
  for (uint32_t room : {0u, fontBytes + 16 * 64}) {
    // The limit is counted from what is in use right now, so `room` is exactly what the start may
    // still allocate.
    SetHeapLimit(HeapBytesInUse() + room);
    test::ExitResult result = FailingStart();
    EXPECT_EQ(result.code, 1) << room;
    EXPECT_EQ(result.output, "\rFATAL: Out of memory\n") << room;
    resources.Install(fonts);
  }
  // With memory available again the same start succeeds, so the failed ones have left nothing that
  // blocks it. It also keeps the low limit away from later tests.
  SetHeapLimit(kDefaultHeapLimit);
  InitGraphics(false, 0);
  EXPECT_TRUE(graphics.graphicsActive);
}

// A required font whose read the host failed is no font of blank glyphs.
TEST_F(GraphicsStart, ARequiredFontThatCannotBeReadIsAnErrorLoadingFonts) {
  const test::InjectedFault fault(platform::FaultKind::kRead, 1);
  test::ExitResult result = FailingStart();
  EXPECT_EQ(result.code, 1);
  // A failed read gives the same message as a missing font, not the one for lack of memory.
  EXPECT_EQ(result.output, "\rFATAL: Error loading fonts.\n");
}

TEST_F(GraphicsStart, FatalErrorReturnsToTextMode) {
  InitGraphics(false, 0);
  // FatalError has to leave graphics mode by itself, since nothing calls DoneGraphics before the
  // mode is checked.
  auto result = test::ExpectProgramExit([] { FatalError("Out of memory"); });
  EXPECT_EQ(result.output, "\rFATAL: Out of memory\n");
  EXPECT_EQ(platform::CurrentVideoMode(), platform::VideoMode::kText);
}

TEST_F(GraphicsStart, BlackAndWhiteSetting) {
  // The setting takes effect through InitGraphics, which turns on optMono; the palette is then
  // loaded in grey.
  displaySettings.blackWhiteSetting = true;
  InitGraphics(false, 0);
  EXPECT_TRUE(settings.optMono);
  // Grey means three equal parts, here 15 each, where the colour palette would hold 63, 0 and 0.
  const platform::DacEntry red = platform::Dac(4);  // (63, 0, 0) in grey
  EXPECT_EQ(red.red, 15);
  EXPECT_EQ(red.green, 15);
  EXPECT_EQ(red.blue, 15);
  DoneGraphics();
  settings.optMono = false;
}

}  // namespace
}  // namespace hullcat
