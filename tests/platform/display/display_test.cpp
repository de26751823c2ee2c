/*
 * Runs the display from start to stop as a program would. A test sets a mode, stores pixels and
 * colours, lets an idle or service call present them, and then looks at the frame count, the shown
 * screen, the screenshot or the exit result. DisplayTest works headless on the virtual clock,
 * where idling is what moves time on; SdlDisplayTest installs the window back end and checks when
 * it accepts graphics. Mode, keyboard and back end are global state, so the fixtures put them
 * back, and settings must be in the environment before StartDisplay reads them.
 */
#include "platform/display/display.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/display/screenshot.h"
#include "platform/host/clock.h"
#include "platform/host/quit_request.h"
#include "platform/host/runtime.h"
#include "platform/input/keyboard_buffer.h"
#include "platform/sdl/sdl_display.h"
#include "platform/video/vbe_bios.h"
#include "platform/video/video_adapter.h"
#include "platform/video/video_memory.h"
#include "support/scoped_env.h"
#include "support/scratch_dir.h"
#include "support/test_exit.h"

namespace hullcat::platform {
namespace {

using test::ScopedEnv;

// The mode setters share the plain form void(), so that tables and loops below can hold them as
// function pointers.
void TextMode() {
  BiosSetMode(kBiosModeText);
}
void Vga16Mode() {
  BiosSetMode(kBiosModeVga16);
}
void TitleMode() {
  BiosSetMode(kBiosModeTitle);
}
void VesaMode() {
  // A failed ASSERT returns from this helper only; the calling test goes on.
  ASSERT_EQ(VbeSetMode(kVesaMode640x480, nullptr), kVbeOk);
}

// Width and height from the header of a PNG file; 0 x 0 when it is none.
std::pair<int, int> PngSize(const std::string& path) {
  const std::string bytes = test::ReadFileBytes(path);
  // 24 bytes reach to the end of the height: 8 of signature, 8 of chunk length and type, then
  // width at 16 and height at 20.
  if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return {0, 0};
  auto be32 = [&](size_t at) {
    // Plain char may be signed, so the bytes are made unsigned first; otherwise one above 127
    // would set all the higher bits of the result.
    return static_cast<int>(
        static_cast<uint8_t>(bytes[at]) << 24 | static_cast<uint8_t>(bytes[at + 1]) << 16 |
        static_cast<uint8_t>(bytes[at + 2]) << 8 | static_cast<uint8_t>(bytes[at + 3]));
  };
  return {be32(16), be32(20)};
}

class DisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::InstallThrowingExitHook();
    TextMode();
    ClearKeyboardBuffer();
    ClearQuitRequest();
    VbeConfiguration() = {};
  }
  void TearDown() override {
    // Leaving a graphics mode writes a screenshot, so this comes while the display still runs. The
    // scratch directory is there to take it, since members are destroyed only after TearDown.
    TextMode();
    StopDisplay();
  }

  // The order of these members matters: shot is built from dir, and screenshot takes its value
  // from shot.
  test::ScratchDir dir;
  std::string shot = dir.File("shot.png");
  ScopedEnv video{"HULLCAT_VIDEO", "headless"};
  ScopedEnv input{"HULLCAT_INPUT", nullptr};
  ScopedEnv screenshot{"HULLCAT_SCREENSHOT", shot.c_str()};
};

TEST_F(DisplayTest, HeadlessAcceptsEveryModeOnTheVirtualClock) {
  StartDisplay();
  EXPECT_TRUE(DisplayStarted());
  EXPECT_TRUE(VirtualClockInUse());
  const uint32_t ticks = BiosTicks();
  IdleUntilNextTick();
  EXPECT_EQ(BiosTicks(), ticks + 1);
  for (auto set : {Vga16Mode, TitleMode, VesaMode, TextMode}) {
    set();
    EXPECT_TRUE(DisplayAcceptedMode());
  }
  StopDisplay();
  EXPECT_FALSE(DisplayStarted());
  EXPECT_FALSE(VirtualClockInUse());
}

TEST_F(DisplayTest, PresentsOnlyWhenThePictureOrPaletteChanged) {
  StartDisplay();
  Vga16Mode();
  IdleUntilNextTick();
  EXPECT_EQ(PresentedFrameCount(), 1u);
  IdleUntilNextTick();
  IdleUntilNextTick();
  EXPECT_EQ(PresentedFrameCount(), 1u);
  SetDac(1, {63, 0, 0});
  IdleUntilNextTick();
  EXPECT_EQ(PresentedFrameCount(), 2u);
  // A pixel, a palette register and a DAC entry all change before the next tick, and together they
  // cost one frame.
  StorePixel(0, 0, 1);
  BiosSetPaletteRegister(1, 3);
  SetDac(3, {0, 63, 0});
  IdleUntilNextTick();
  EXPECT_EQ(PresentedFrameCount(), 3u);
  // A present step called between two ticks finds nothing new.
  ServiceDisplay();
  EXPECT_EQ(PresentedFrameCount(), 3u);
  // Text mode has no picture to present, so even a palette change leaves the count alone.
  TextMode();
  SetDac(1, {0, 0, 0});
  IdleUntilNextTick();
  EXPECT_EQ(PresentedFrameCount(), 3u);
}

TEST_F(DisplayTest, TheScreenShowsPixelsThroughPaletteRegistersAndDac) {
  StartDisplay();
  Vga16Mode();
  StorePixel(0, 0, 1);
  StorePixel(1, 0, 2);
  // Pixel value 2 now leads to DAC entry 9 rather than 2. DAC levels run to 63 and are widened to
  // eight bits: 63 becomes 0xFF and 32 becomes 0x82.
  BiosSetPaletteRegister(2, 9);
  SetDac(1, {63, 0, 0});
  SetDac(9, {0, 32, 63});
  IdleUntilNextTick();
  const uint32_t* screen = PresentedScreen();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen[0], 0xFF0000u);
  EXPECT_EQ(screen[1], 0x0082FFu);

  TitleMode();
  // DAC entry 1 is not set again: its red must have survived the change of mode.
  StorePixel(0, 0, 1);
  StorePixel(0, 1, 2);
  SetDac(2, {0, 63, 0});
  IdleUntilNextTick();
  const uint32_t* title = PresentedScreen();
  ASSERT_NE(title, nullptr);
  // Title row 0 covers screen rows 0 to 2 and title row 1 begins at row 3; a title pixel is two
  // screen columns wide.
  for (int y = 0; y < 4; ++y) {
    const uint32_t expected = y < 3 ? 0xFF0000u : 0x00FF00u;
    EXPECT_EQ(title[static_cast<size_t>(y) * 640], expected) << "row " << y;
    EXPECT_EQ(title[static_cast<size_t>(y) * 640 + 1], expected) << "row " << y;
  }
  TextMode();
  EXPECT_EQ(PresentedScreen(), nullptr);
}

TEST_F(DisplayTest, AScreenshotIsWrittenOnLeavingAGraphicsModeOnly) {
  struct Case {
    const char* name;
    void (*from)();
    void (*to)();
    bool writes;
    int width, height;
  };
  // A picture is saved when a graphics mode gives way to a different mode; setting the same mode
  // again saves none. Where nothing is written, 0 x 0 stands for the absent file.
  const Case cases[] = {
      {"text to 16 colours", TextMode, Vga16Mode, false, 0, 0},
      {"16 colours to text", Vga16Mode, TextMode, true, 640, 480},
      {"16 colours set again", Vga16Mode, Vga16Mode, false, 0, 0},
      {"title to 16 colours", TitleMode, Vga16Mode, true, 320, 200},
      {"16 colours to VESA", Vga16Mode, VesaMode, true, 640, 480},
      {"VESA to text", VesaMode, TextMode, true, 640, 480},
      {"VESA to title", VesaMode, TitleMode, true, 640, 480},
      {"text to text", TextMode, TextMode, false, 0, 0},
  };
  StartDisplay();
  constexpr uint8_t kMarker = 7;
  for (const Case& c : cases) {
    // Going to text mode may itself save the previous case's picture, so the old file is removed
    // after this step, not before it.
    TextMode();
    std::remove(shot.c_str());
    c.from();
    StorePixel(1, 0, kMarker);
    // Counted after c.from(), so that only the change under test can add to it.
    const uint32_t before = ScreenshotCount();
    c.to();
    EXPECT_EQ(ScreenshotCount(), before + (c.writes ? 1 : 0)) << c.name;
    EXPECT_EQ(PngSize(shot), std::make_pair(c.width, c.height)) << c.name;
    if (c.writes) {
      // Taken before the new mode cleared the picture.
      ASSERT_EQ(LastScreenshot().indices.size(), static_cast<size_t>(c.width) * c.height);
      EXPECT_EQ(LastScreenshot().indices[1], kMarker) << c.name;
    }
  }
}

TEST_F(DisplayTest, EveryWayOutClosesTheDisplayAndLeavesTheLastPicture) {
  StartDisplay();
  Vga16Mode();
  StorePixel(0, 0, 4);
  // No mode is set on the way out: the exit itself must save the picture and close the display.
  const test::ExitResult result = test::ExpectProgramExit([] { Halt(0); });
  EXPECT_EQ(result.code, 0);
  EXPECT_FALSE(DisplayStarted());
  EXPECT_EQ(PngSize(shot), std::make_pair(640, 480));
  EXPECT_EQ(LastScreenshot().indices[0], 4);
  EXPECT_EQ(runtime.exitProc, nullptr);
}

TEST_F(DisplayTest, TheInputScriptPlaysWhileTheProgramIdles) {
  // The wait takes up the first two ticks, then the keys arrive one at a time. The program must
  // not see Alt-I early, nor Esc together with it.
  dir.Write("keys.txt", std::string("wait 2\nAlt-I\nEsc\n"));
  ScopedEnv script{"HULLCAT_INPUT", dir.File("keys.txt").c_str()};
  StartDisplay();
  IdleUntilNextTick();
  IdleUntilNextTick();
  EXPECT_FALSE(KeystrokeWaiting());
  IdleUntilNextTick();
  IdleUntilNextTick();
  // A keystroke has the scan code in its high byte and the character in the low one; Alt-I has no
  // character, so its low byte is 0.
  EXPECT_EQ(ReadKeystroke(), 0x1700);
  EXPECT_FALSE(KeystrokeWaiting());
  IdleUntilNextTick();
  EXPECT_EQ(ReadKeystroke(), 0x011B);
  EXPECT_FALSE(QuitRequested());
  // One tick after its last key the finished script asks the program to quit, so an unattended run
  // does not idle for ever.
  IdleUntilNextTick();
  EXPECT_TRUE(QuitRequested());
}

TEST_F(DisplayTest, WrongSettingsEndTheProgramWithAClearLine) {
  struct Case {
    const char* video;
    const char* input;
    std::string line;
    // Null in all cases but the last, so the others do not touch on the scale.
    const char* scale = nullptr;
  };
  dir.Write("bad.txt", std::string("Enter\nBogus\n"));
  const std::string bad = dir.File("bad.txt");
  const std::string missing = dir.File("missing.txt");
  const Case cases[] = {
      {"vga", nullptr, "HULLCAT_VIDEO must be sdl or headless, not 'vga'.\n"},
      // A program built without a window back end cannot honour "sdl".
      {"sdl", nullptr, "HULLCAT_VIDEO: this program has no window back end; use headless.\n"},
      {"headless", missing.c_str(), "HULLCAT_INPUT: can't read " + missing + ".\n"},
      {"headless", bad.c_str(), "HULLCAT_INPUT line 2: unknown key 'Bogus'.\n"},
      // Checked whatever the display, so that a mistyped setting shows at once.
      {"headless", nullptr, "HULLCAT_SCALE must be sharp or integer, not 'fit'.\n", "fit"},
  };
  for (const Case& c : cases) {
    ScopedEnv videoSetting{"HULLCAT_VIDEO", c.video};
    ScopedEnv inputSetting{"HULLCAT_INPUT", c.input};
    ScopedEnv scaleSetting{"HULLCAT_SCALE", c.scale};
    const test::ExitResult result = test::ExpectProgramExit(StartDisplay);
    EXPECT_EQ(result.code, kBadHostSettingExitCode) << c.line;
    EXPECT_EQ(result.output, c.line);
    EXPECT_FALSE(DisplayStarted()) << c.line;
  }
}

TEST(DisplayKindFromSetting, NamesWithoutRegardToCase) {
  EXPECT_EQ(DisplayKindFromSetting(std::nullopt), DisplayKind::kSdl);
  EXPECT_EQ(DisplayKindFromSetting("sdl"), DisplayKind::kSdl);
  EXPECT_EQ(DisplayKindFromSetting("Headless"), DisplayKind::kHeadless);
  EXPECT_EQ(DisplayKindFromSetting("x11"), std::nullopt);
}

// The SDL back end, without a display: it must refuse graphics rather than run
// unseen, unless a memory-only driver is asked for by name.
class SdlDisplayTest : public ::testing::Test {
 protected:
  // With HULLCAT_VIDEO unset the display kind is SDL, and StartDisplay needs a back end for it;
  // hence this comes before any test body.
  void SetUp() override { SetWindowBackEnd(CreateSdlDisplay); }
  void TearDown() override {
    // The back end must not outlive the test: the "sdl" case of DisplayTest expects a program
    // without one.
    SetWindowBackEnd(nullptr);
    TextMode();
    StopDisplay();
  }

  ScopedEnv video{"HULLCAT_VIDEO", nullptr};
  ScopedEnv screenshot{"HULLCAT_SCREENSHOT", nullptr};
  // Hiding both desktop variables keeps SDL from finding the window system of the machine that
  // runs the tests.
  ScopedEnv x11{"DISPLAY", nullptr};
  ScopedEnv wayland{"WAYLAND_DISPLAY", nullptr};
};

TEST_F(SdlDisplayTest, GraphicsAreRefusedWithoutAVideoDevice) {
  // The cast gives both elements the type const char*; a bare nullptr would leave the list without
  // a common type.
  for (const char* driver : {"hullcat-no-such-driver", static_cast<const char*>(nullptr)}) {
    ScopedEnv sdlDriver{"SDL_VIDEODRIVER", driver};
    StartDisplay();
    EXPECT_FALSE(VirtualClockInUse());
    Vga16Mode();
    EXPECT_FALSE(DisplayAcceptedMode()) << (driver ? driver : "no driver named");
    VesaMode();
    EXPECT_FALSE(DisplayAcceptedMode());
    // Text needs no window, so it is accepted even after two refusals.
    TextMode();
    EXPECT_TRUE(DisplayAcceptedMode());
    StopDisplay();
  }
}

TEST_F(SdlDisplayTest, AMemoryDriverAskedForByNameGetsTheWindow) {
  ScopedEnv sdlDriver{"SDL_VIDEODRIVER", "offscreen"};
  StartDisplay();
  Vga16Mode();
  ASSERT_TRUE(DisplayAcceptedMode());
  // Time is real here, so the test calls the present step itself. The first call shows the new
  // picture and the second finds nothing changed.
  ServiceDisplay();
  EXPECT_EQ(PresentedFrameCount(), 1u);
  ServiceDisplay();
  EXPECT_EQ(PresentedFrameCount(), 1u);
  // Leaving graphics and coming back must get a window again, not a refusal.
  TextMode();
  Vga16Mode();
  EXPECT_TRUE(DisplayAcceptedMode());
}

}  // namespace
}  // namespace hullcat::platform
