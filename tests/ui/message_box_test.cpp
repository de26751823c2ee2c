// The windowed message box: its title, its layout after the text, every way of
// closing it, the repaint of what it covered, and the "Out of memory" box.
#include "ui/dialogs/message_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io/memory_guard.h"
#include "support/dialog_screen.h"
#include "ui/dialogs/message_window.h"
#include "ui/ui_state.h"
#include "ui/window_stack.h"

namespace hullcat {
namespace {

// A one-line message: the box is 165 wide (the text's width raised to 120, plus 45)
// from x 237, and 185..290 high; its OK button is (280, 250)-(360, 275).
constexpr int kOkX = 320, kOkY = 262;

TEST(MessageBox, EveryWayOfClosingIt) {
  struct Case {
    const char* name;
    void (*script)(test::ScriptedDevices&);
  };
  const Case cases[] = {
      {"ESC", [](test::ScriptedDevices& d) { d.Key('x').Key(kbEsc); }},
      {"Enter", [](test::ScriptedDevices& d) { d.Key(kbEnter); }},
      {"Space", [](test::ScriptedDevices& d) { d.Key(kbSpace); }},
      {"a click on OK",
       [](test::ScriptedDevices& d) {
         d.Mouse(kOkX, kOkY, 0).Mouse(kOkX, kOkY, mbLeft).Mouse(kOkX, kOkY, 0);
       }},
  };
  for (const Case& c : cases) {
    test::DialogScreen screen;
    c.script(screen.devices());
    MessageBox("Disk full", "");
    EXPECT_TRUE(screen.devices().ScriptDone()) << c.name;
    EXPECT_FALSE(screen.devices().RanDry()) << c.name;
    EXPECT_EQ(WindowCount(), 1) << c.name;
    // The box was drawn and what it covered is painted again.
    ASSERT_TRUE(screen.Find("Disk full")) << c.name;
    EXPECT_EQ(screen.Find("Disk full")->x, 257) << c.name;
    ASSERT_TRUE(screen.Find("OK")) << c.name;
    EXPECT_GT(screen.Find("OK")->y, 250) << c.name;
    EXPECT_LT(screen.Find("OK")->y, 275 - 16) << c.name;
    EXPECT_EQ(screen.ui().CountOther(237, 185, 402, 290, 1), 0) << c.name;
  }
}

TEST(MessageBox, AnEmptyTitleIsError) {
  for (const char* title : {"", "Warning"}) {
    test::DialogScreen screen;
    screen.devices().Key(kbEnter);
    MessageBox("Text", title);
    const std::string shown = *title != 0 ? title : "Error";
    ASSERT_TRUE(screen.Find(shown)) << title;
    EXPECT_EQ(screen.Find(shown)->color, 15);
  }
}

TEST(MessageBox, CrLfLeavesAnEmptyLineAndLongTextsWrapInTheWidestBox) {
  test::DialogScreen screen;
  screen.devices().Key(kbEnter);
  MessageBox("one\r\ntwo", "T");
  const auto one = screen.Find("one"), two = screen.Find("two");
  ASSERT_TRUE(one && two);
  EXPECT_EQ(two->y - one->y, 2 * MessageLineHeight(0));

  screen.devices().Key(kbEnter);
  const std::string word = "wrapping ";
  std::string text;
  for (int i = 0; i < 20; ++i)
    text += word;
  MessageBox(text, "T");
  const std::vector<test::TracedText> drawn = screen.TakeTrace();
  int lines = 0;
  for (const test::TracedText& t : drawn) {
    if (t.text.rfind("wrapping", 0) != 0) continue;
    ++lines;
    EXPECT_EQ(t.x, (640 - 485) / 2 + 20);  // the widest box: 440 + 45
  }
  EXPECT_GT(lines, 1);
}

TEST(MessageBox, OutOfMemoryIsABoxTitledError) {
  test::DialogScreen screen;
  SetOutOfMemoryReport(ShowOutOfMemory);
  screen.devices().Key(kbEnter);
  // Nothing can give a block of this size, so the guard reports.
  EXPECT_FALSE(EnsureMemory(70000, kFailWithMessage));
  SetOutOfMemoryReport(nullptr);
  EXPECT_TRUE(screen.Find("Out of memory"));
  EXPECT_TRUE(screen.Find("Error"));
  EXPECT_TRUE(screen.devices().ScriptDone());
}

TEST(MessageBox, ABoxLeftEarlyIsNoLongerOnTheStack) {
  test::DialogScreen screen;
  Window* below = ui.topWindow;
  {
    const MessageText text("Gone");
    MessageBoxWindow box(text, "");
    OpenWindow(&box, true);
    ASSERT_EQ(ui.topWindow, &box);
  }
  EXPECT_EQ(ui.topWindow, below);
}

TEST(MessageWindow, IsCentredAndAsHighAsItsLines) {
  struct Case {
    const char* text;
    int width, extraHeight;
    uint8_t font;
    int left, top, right, bottom;
  };
  const Case cases[] = {
      // 1 line: top 210 - 10 - 15, bottom top + 20 + 55 + 30.
      {"short", 165, 30, 0, 237, 185, 402, 290},
      // 3 lines in font 3 (15 pixels a line), no extra height.
      {"a\rb\rc", 200, 0, 3, 220, 180, 420, 280},
  };
  test::DialogScreen screen;
  for (const Case& c : cases) {
    const MessageText text(c.text);
    MessageWindow window(c.width, c.extraHeight, "T", &text, 65, c.font);
    EXPECT_EQ(window.left, c.left) << c.text;
    EXPECT_EQ(window.top, c.top) << c.text;
    EXPECT_EQ(window.right, c.right) << c.text;
    EXPECT_EQ(window.bottom, c.bottom) << c.text;
  }
}

}  // namespace
}  // namespace hullcat
