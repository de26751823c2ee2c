// The event loop: what it hands back, the screen refresh key, and the numeric
// prefix argument typed through the prefix window.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "devices/keyboard.h"
#include "graphics/draw_state.h"
#include "graphics/drawing.h"
#include "graphics/text.h"
#include "graphics/text_trace.h"
#include "support/scratch_dir.h"
#include "support/ui_screen.h"
#include "ui/event_queue.h"
#include "ui/get_event.h"
#include "ui/input_state.h"
#include "ui/prefix_window.h"
#include "ui/ui_state.h"
#include "ui/widgets/digit_trigger.h"
#include "ui/widgets/key_table.h"
#include "ui/window_stack.h"

namespace hullcat {
namespace {

// Counts the Draw calls of every Backdrop together. Opening windows also paints, so tests that
// check a repaint set it back to 0 afterwards.
int paintCount = 0;

// A screen-filling window in one colour that takes no event.
class Backdrop : public Window {
 public:
  explicit Backdrop(uint8_t fill) : Window(0, 0, 639, 479, 0), color(fill) {}
  void Draw() override {
    ++paintCount;
    FillRect(left, top, right, bottom, color);
    // Comes after the fill, which would otherwise cover whatever the base class draws.
    Group::Draw();
  }
  uint8_t color;
};

class GetEventTest : public ::testing::Test {
 protected:
  void SetUp() override { paintCount = 0; }
  void TearDown() override {
    // Tests may end with windows still open, even after a failed assertion. TearDown runs before
    // the ui member is destroyed, so the stack is emptied while the screen still exists.
    while (hullcat::ui.topWindow != nullptr)
      CloseWindow(0);
  }
  test::ScriptedDevices& devices() { return ui.devices(); }
  test::UiScreen ui;
};

TEST_F(GetEventTest, WithKeysItNeverHandsBackMouseOrTickEvents) {
  OpenWindow(new Backdrop(1), true);
  // The moves, the click and the wait are consumed without being returned. The wheel step does
  // come back, because it is reported as the key kbWheelDown.
  devices().Mouse(10, 10, 0).Wait(3).Mouse(20, 30, mbLeft).Mouse(20, 30, 0).Wheel(1).Key('z');
  Event e;
  GetEvent(gfKeys, e);
  EXPECT_EQ(e.kind, evKey);
  EXPECT_EQ(e.code, kbWheelDown);
  GetEvent(gfKeys, e);
  EXPECT_EQ(e.kind, evKey);
  EXPECT_EQ(e.code, 'z');
  EXPECT_TRUE(devices().ScriptDone());
}

TEST_F(GetEventTest, CommandsComeBackWhateverTheFlagsAndTicksOnlyWhenAsked) {
  OpenWindow(new Backdrop(1), true);
  devices().Key('a');
  PostCommand(12, 3);
  Event e;
  // Flags of 0 ask for neither keys nor ticks, yet the posted command is returned.
  GetEvent(0, e);
  EXPECT_EQ(e.kind, evCommand);
  EXPECT_EQ(e.code, 12);
  GetEvent(gfTicks, e);
  EXPECT_EQ(e.kind, evTick);  // the key 'a' went by unseen
  EXPECT_TRUE(devices().ScriptDone());
}

TEST_F(GetEventTest, CtrlGRepaintsTheWholeStack) {
  auto* back = new Backdrop(1);
  OpenWindow(back, true);
  OpenWindow(new Backdrop(2), true);
  // Opening the two windows has already painted them; from here only the refresh counts.
  paintCount = 0;
  devices().Key(kbCtrlG).Key('z');
  Event e;
  GetEvent(gfKeys, e);
  EXPECT_EQ(e.code, 'z');
  EXPECT_EQ(paintCount, 1);  // the top window covers the screen: nothing below is painted
}

TEST_F(GetEventTest, ShiftCtrlGSetsTheDisplayModeAgainFirst) {
  // Draws into the test's own pixel buffer and counts mode changes instead of making them.
  struct CountingEngine : SurfaceDriver {
    explicit CountingEngine(uint8_t* pixels)
        : SurfaceDriver(Colors::kTwoFiftySix, pixels, 640, 480) {}
    void SetMode() override { ++modeSets; }
    int modeSets = 0;
  };
  std::vector<uint8_t> pixels(640 * 480);
  CountingEngine engine(pixels.data());
  GraphicsDriver* const saved = drawing.activeDriver;
  drawing.activeDriver = &engine;
  OpenWindow(new Backdrop(1), true);
  paintCount = 0;
  // The first Ctrl-G comes without Shift and only repaints; the second, with Shift held, also sets
  // the mode. That gives one mode change and two paints.
  devices().Key(kbCtrlG).Shift(kShiftLeft).Key(kbCtrlG).Shift(0).Key('z');
  Event e;
  GetEvent(gfKeys, e);
  EXPECT_EQ(e.code, 'z');
  EXPECT_EQ(engine.modeSets, 1);
  EXPECT_EQ(paintCount, 2);
  HidePointer();
  // Must be put back before the test returns: TearDown still closes the window, and by then engine
  // and pixels are gone.
  drawing.activeDriver = saved;
}

// Runs a prefix typed into a window with a digit trigger and a key table, ended by
// 'x', which the key table turns into command 99 carrying the prefix.
struct PrefixCase {
  const char* name;
  std::vector<int16_t> keys;
  // What the command must carry in its extra field; -1 means that no prefix was left.
  int16_t result;
  const char* lastText;  // the last text of the prefix box ("" when never shown)
};

TEST_F(GetEventTest, PrefixArgument) {
  // An operator typed after a complete pair works on its result: 5*3 becomes 15, and 15/2 gives 7
  // because division drops the remainder. Input that would go past 9999, such as the 5 after 1234
  // or the 9 after 9999*, is ignored, as is a division by 0. Backspace removes one character at a
  // time, so 5*12 becomes 5*1 with the result 5. Removing the only digit ends the prefix, and the
  // last text drawn is then still the one with that digit.
  const PrefixCase cases[] = {
      {"1 2 3 4 5", {'1', '2', '3', '4', '5'}, 1234, "Prefix arg: 1234"},
      {"1 0", {'1', '0'}, 10, "Prefix arg: 10"},
      {"5 * 3", {'5', '*', '3'}, 15, "Prefix arg: 5*3"},
      {"9 9 9 9 * 9", {'9', '9', '9', '9', '*', '9'}, 9999, "Prefix arg: 9999*"},
      {"Alt-5", {KeyCode(0x7C00)}, 5, "Prefix arg: 5"},
      {"5 * 3 / 2 (from the result)", {'5', '*', '3', '/', '2'}, 7, "Prefix arg: 15/2"},
      {"8 / 0: stays 8", {'8', '/', '0'}, 8, "Prefix arg: 8/"},
      {"8 / 0 2", {'8', '/', '0', '2'}, 4, "Prefix arg: 8/2"},
      {"1 2 Backspace", {'1', '2', kbBackspace}, 1, "Prefix arg: 1"},
      {"1 Backspace ends it", {'1', kbBackspace}, -1, "Prefix arg: 1"},
      {"5 * 3 Backspace", {'5', '*', '3', kbBackspace}, 5, "Prefix arg: 5*"},
      {"5 * Backspace drops the operator", {'5', '*', kbBackspace}, 5, "Prefix arg: 5"},
      {"5 * 1 2 Backspace", {'5', '*', '1', '2', kbBackspace}, 5, "Prefix arg: 5*1"},
      {"4 ESC", {'4', kbEsc}, -1, "Prefix arg: 4"},
      {"0 does not start it", {'0'}, -1, ""},
  };
  // The entry is upper case, yet the typed 'x' has to match it.
  static const KeyCommand kKeys[] = {{'X', 99}, {0, 0}};
  ui.LoadProgramFonts(std::string(HULLCAT_BUILD_DIR) + "/data/fonts");
  test::ScratchDir dir;
  for (const PrefixCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto* window = new Backdrop(1);
    Insert(window, new KeyTable(kKeys));
    Insert(window, new DigitTrigger());
    OpenWindow(window, true);
    // The pointer difference is the index of the case, so each case traces into its own file and
    // can't pick up text from an earlier one.
    const std::string trace = dir.File(std::to_string(&c - cases));
    SetTextTraceFile(trace);
    for (int16_t key : c.keys)
      devices().Key(key);
    devices().Key('x');
    Event e;
    // One call handles the whole script: the digits go to the prefix box, then 'x' ends the prefix
    // and reaches the key table, whose command is what GetEvent returns.
    GetEvent(0, e);
    SetTextTraceFile(std::nullopt);
    EXPECT_EQ(e.code, 99);
    EXPECT_EQ(e.extra, c.result);
    // The prefix box has closed itself, leaving the test's window on top.
    EXPECT_EQ(hullcat::ui.topWindow, window);
    std::string last;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) {
      // The box is drawn again as its text changes, so the last match is the final text. With no
      // match the string stays empty, as expected for a lone 0.
      const size_t at = line.find("Prefix arg: ");
      if (at != std::string::npos) last = line.substr(at);
    }
    EXPECT_EQ(last, c.lastText);
    CloseWindow(0);
  }
}

TEST_F(GetEventTest, AnotherKeyEndsThePrefixAndGoesOnAndAClickKeepsIt) {
  ui.LoadProgramFonts(std::string(HULLCAT_BUILD_DIR) + "/data/fonts");
  static const KeyCommand kKeys[] = {{'X', 99}, {0, 0}};
  auto* window = new Backdrop(1);
  Insert(window, new KeyTable(kKeys));
  Insert(window, new DigitTrigger());
  OpenWindow(window, true);
  devices().Key('4').Key('2');
  Event e;
  devices().Key(kbF1);  // the key that ends the prefix goes on to the window below
  GetEvent(gfKeys, e);
  EXPECT_EQ(e.code, kbF1);
  // F1 is not a command that takes the prefix, so the value stays available to the caller.
  EXPECT_EQ(hullcat::ui.prefixArg, 42);
  // A visible pointer would add pixels of other colours to the count below.
  HidePointer();
  EXPECT_EQ(ui.CountOther(0, 0, 639, 479, 1), 0);  // the box is gone without a trace

  // The 42 is still stored, but the new digits start a fresh prefix: the result is 77, not 4277.
  devices().Key('7').Key('7');
  // The click lands far outside the box, which lies around the middle of the screen, and must not
  // end the prefix.
  devices().Mouse(600, 50, mbLeft).Mouse(600, 50, 0).Key('x');
  ASSERT_NO_FATAL_FAILURE(GetEvent(0, e));
  EXPECT_EQ(e.code, 99);
  EXPECT_EQ(e.extra, 77);
}

TEST_F(GetEventTest, PrefixBoxGeometryAndColours) {
  struct Case {
    bool colors256;
    uint8_t fill, otherFill;  // 16 colours: a checkerboard of white and yellow
  };
  for (const Case& c : {Case{true, 93, 93}, Case{false, 15, 9}}) {
    test::UiScreen screen(c.colors256);
    screen.LoadProgramFonts(std::string(HULLCAT_BUILD_DIR) + "/data/fonts");
    auto* window = new Backdrop(1);
    OpenWindow(window, true);
    // Opens the box directly with 3 as its first digit, without going through the event loop.
    StartPrefix(3);
    ASSERT_NE(hullcat::ui.topWindow, window);
    pen.currentFont = kFixedFont;
    // The box is measured in the fixed font, so the test has to select that font before asking for
    // the width. The edges lie half the text plus one pixel on either side of x 320: a text 104
    // wide gives half 52 and a box from 267 to 373.
    const int half = TextWidth("Prefix arg: 3") / 2;
    pen.currentFont = kDefaultFont;
    EXPECT_EQ(hullcat::ui.topWindow->left, 319 - half);
    EXPECT_EQ(hullcat::ui.topWindow->right, 321 + half);
    EXPECT_EQ(hullcat::ui.topWindow->top, 230);
    EXPECT_EQ(hullcat::ui.topWindow->bottom, 246);
    const uint8_t corner = screen.at(319 - half, 246);
    // In 16 colours the corner may fall on either colour of the checkerboard, depending on its
    // position. In 256 colours both values are the same, so the check is exact.
    EXPECT_TRUE(corner == c.fill || corner == c.otherFill) << c.colors256 << " " << int(corner);
    // One pixel left of the box the backdrop's colour 1 must be untouched.
    EXPECT_EQ(screen.at(318 - half, 246), 1) << c.colors256;
    EXPECT_EQ(hullcat::ui.prefixArg, 3);
    // The prefix box goes first and the backdrop second, both before this round's screen is
    // destroyed.
    CloseWindow(cwRepaint);
    CloseWindow(0);
  }
}

}  // namespace
}  // namespace hullcat
