// The raw reader: held buttons, double clicks and their follow-up release, the
// wheel, ticks, the queue first, and the memory statistics on both buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devices/keyboard.h"
#include "graphics/text_trace.h"
#include "support/scratch_dir.h"
#include "support/ui_screen.h"
#include "ui/event_queue.h"
#include "ui/input_state.h"
#include "ui/raw_reader.h"
#include "ui/ui_state.h"
#include "ui/window_stack.h"

namespace hullcat {
namespace {

// Reads n events and gives them as "kind:code,arg,extra".
std::vector<std::string> Read(int n, uint16_t flags = 0) {
  std::vector<std::string> out;
  for (int i = 0; i < n; ++i) {
    Event e;
    ReadRawEvent(e, flags);
    out.push_back(std::to_string(e.kind) + ":" + std::to_string(e.code) + "," +
                  std::to_string(e.arg) + "," + std::to_string(e.extra));
  }
  return out;
}

// The button sets of the next n mouse events.
std::vector<int> ButtonSets(int n) {
  std::vector<int> sets;
  while (static_cast<int>(sets.size()) < n) {
    Event e;
    ReadRawEvent(e, 0);
    if (e.kind == evMouse) sets.push_back(e.extra);
  }
  return sets;
}

class RawReader : public ::testing::Test {
 protected:
  test::ScriptedDevices& devices() { return ui.devices(); }
  test::UiScreen ui;
};

TEST_F(RawReader, AButtonStaysReportedWhileAnyButtonIsHeld) {
  devices()
      .Mouse(10, 10, mbLeft)
      .Mouse(10, 10, mbLeft | mbRight)
      .Mouse(10, 10, mbRight)  // left let go: no change to report
      .Mouse(12, 10, mbRight)
      .Mouse(12, 10, 0)
      .Mouse(12, 10, 0);
  EXPECT_EQ(Read(4),
            (std::vector<std::string>{"2:10,10,1", "2:10,10,3", "2:10,12,3", "2:10,12,0"}));
}

TEST_F(RawReader, DoubleClicks) {
  struct Case {
    const char* name;
    int waitTicks, dx, dy;
    bool isDouble;
  };
  const Case cases[] = {
      {"at once, same place", 0, 0, 0, true}, {"4 ticks later, 4 pixels away", 4, 4, -4, true},
      {"5 ticks later", 5, 0, 0, false},      {"5 pixels to the right", 0, 5, 0, false},
      {"5 pixels down", 0, 0, 5, false},
  };
  for (const Case& c : cases) {
    test::UiScreen screen;
    screen.devices()
        .Mouse(100, 100, mbLeft)
        .Mouse(100, 100, 0)
        .Wait(c.waitTicks)
        .Mouse(100 + c.dx, 100 + c.dy, mbLeft)
        .Mouse(100 + c.dx, 100 + c.dy, 0);
    const std::vector<int> sets = ButtonSets(c.isDouble ? 5 : 4);
    const std::vector<int> expected =
        c.isDouble ? std::vector<int>{1, 0, 1, mbDoubleClick, 0} : std::vector<int>{1, 0, 1, 0};
    EXPECT_EQ(sets, expected) << c.name;
  }
}

TEST_F(RawReader, AThirdQuickClickIsNoDoubleClickButAFourthIs) {
  // (A poll between the clicks lets the reader report the release after a double
  // click before the next press.)
  for (int i = 0; i < 4; ++i)
    devices().Mouse(50, 50, mbLeft).Mouse(50, 50, 0).Wait(1);
  EXPECT_EQ(ButtonSets(9), (std::vector<int>{1, 0, 1, mbDoubleClick, 0, 1, 0, 1, mbDoubleClick}));
}

TEST_F(RawReader, SeveralWheelNotchesMakeOneKey) {
  devices().Wheel(-3).Wheel(2).Key('a');
  EXPECT_EQ(Read(3), (std::vector<std::string>{"1:-4864,0,0", "1:-5120,0,0", "1:97,0,0"}));
}

TEST_F(RawReader, QueuedEventsComeFirstAndTicksOnlyWhenAsked) {
  devices().Key('k');
  PostCommand(33, 4);
  EXPECT_EQ(Read(2), (std::vector<std::string>{"3:33,4,0", "1:107,0,0"}));
  hullcat::ui.forceMouseEvent = true;
  EXPECT_EQ(Read(1),
            (std::vector<std::string>{"2:240,320,0"}));  // the pointer starts in the middle
  EXPECT_EQ(Read(1, gfTicks), (std::vector<std::string>{"5:240,320,0"}));
  EXPECT_TRUE(hullcat::ui.pointerShown);
}

TEST_F(RawReader, BothButtonsWithAltShowTheWindowCountUntilLetGo) {
  Window window(0, 0, 639, 479, 0);
  OpenWindow(&window, false);
  ui.screen().Fill(4);
  ui.LoadProgramFonts(std::string(HULLCAT_BUILD_DIR) + "/data/fonts");
  test::ScratchDir dir;
  SetTextTraceFile(dir.File("trace"));
  devices().Shift(kShiftAlt).Mouse(200, 300, mbLeft | mbRight).Wait(3).Mouse(200, 300, 0).Shift(0);
  Event e;
  ReadRawEvent(e, 0);
  // Shown, waited for, gone again; then the held buttons are reported.
  EXPECT_EQ(e.kind, evMouse);
  EXPECT_EQ(e.extra, mbLeft | mbRight);
  EXPECT_EQ(ui.CountOther(0, 0, 639, 479, 4), 0);
  SetTextTraceFile(std::nullopt);
  EXPECT_EQ(test::ReadFileBytes(dir.File("trace")), "202 301 2 0 UI: Windows: 1\n");
  hullcat::ui.topWindow = nullptr;
}

}  // namespace
}  // namespace hullcat
