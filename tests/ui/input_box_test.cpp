// The windowed input box: what the user's keys make of the preset text, OK and
// Cancel, the digits-only flag, the length limit, and its layout; the console
// form while no graphics are up.
#include "ui/dialogs/input_box.h"
#include "graphics/graphics_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/graphics_mode.h"
#include "support/console_input.h"
#include "support/dialog_screen.h"
#include "support/test_exit.h"
#include "ui/window_stack.h"

namespace hullcat {
namespace {

TEST(InputBox, KeysOnThePresetText) {
  struct Case {
    const char* name;
    std::vector<int16_t> keys;
    int maxLength;
    uint16_t flags;
    bool result;
    const char* text;
  };
  // The preset starts out selected with the cursor at its end. A character therefore replaces it,
  // while a cursor key only drops the selection: Left moves between 'l' and 'd', so 'x' gives
  // "olxd", and Right stays at the end and gives "oldx".
  const Case cases[] = {
      {"typing replaces the preset", {'n', 'e', 'w', kbEnter}, 78, 0, true, "new"},
      {"Del clears it", {kbDel, 'x', kbEnter}, 78, 0, true, "x"},
      {"Left keeps it", {kbLeft, 'x', kbEnter}, 78, 0, true, "olxd"},
      {"Right keeps it", {kbRight, 'x', kbEnter}, 78, 0, true, "oldx"},
      {"Enter takes it as it is", {kbEnter}, 78, 0, true, "old"},
      {"ESC keeps the text", {'a', kbEsc}, 78, 0, false, "old"},
      {"nothing past the length", {kbEnd, 'a', 'b', kbEnter}, 4, 0, true, "olda"},
      {"letters refused, digits taken",
       {'a', '4', 'b', '2', kbEnter},
       78,
       ilDigitsOnly,
       true,
       "42"},
  };
  for (const Case& c : cases) {
    // A new screen for each case, so no keys or windows carry over.
    test::DialogScreen screen;
    for (int16_t key : c.keys)
      screen.devices().Key(key);
    // Both the preset and the place for the answer; after ESC it must still hold "old".
    std::string text = "old";
    EXPECT_EQ(InputBox(text, c.maxLength, "Search", "Enter Search Text:", 320, c.flags), c.result)
        << c.name;
    EXPECT_EQ(text, c.text) << c.name;
    // The box has to close on the scripted keys without asking for more.
    EXPECT_FALSE(screen.devices().RanDry()) << c.name;
    EXPECT_EQ(WindowCount(), 1) << c.name;
    // The whole area of the box shows the backdrop's colour 1 again.
    EXPECT_EQ(screen.ui().CountOther(145, 190, 495, 290, 1), 0) << c.name;
  }
}

TEST(InputBox, LayoutAroundTheLine) {
  test::DialogScreen screen;
  // Builds the window without opening it, so the geometry can be checked first. The 320 pixel line
  // has a margin of 15 on each side, which makes the box 350 wide and, centred on 640, places it
  // at 145 to 495.
  const InputWindow parts = MakeInputWindow("abc", 78, "Search", "Enter Search Text:", 320, 0);
  ASSERT_NE(parts.window, nullptr);
  EXPECT_EQ(parts.window->left, 145);
  EXPECT_EQ(parts.window->right, 495);
  EXPECT_EQ(parts.window->top, 190);
  EXPECT_EQ(parts.window->bottom, 290);
  EXPECT_EQ(parts.line->left, 160);
  EXPECT_EQ(parts.line->right, 480);
  EXPECT_EQ(parts.line->top, 250);
  // The line is current from the start, so typing works without a click.
  EXPECT_EQ(parts.window->current, parts.line);
  EXPECT_EQ(parts.line->Text(), "abc");
  // The texts can only be found once opening the window has drawn them.
  OpenWindow(parts.window, true);
  EXPECT_TRUE(screen.Find("Search"));
  EXPECT_EQ(screen.Find("Enter Search Text:")->x, 160);
  EXPECT_EQ(screen.Find("abc")->x, 160);
  CloseWindow(cwRepaint);
}

TEST(InputBox, WithoutGraphicsItReadsALineFromTheConsole) {
  // This flag alone makes InputBox take its console form.
  graphics.graphicsActive = false;
  // Ctrl-Y (0x19) comes before the new text, and the result is "new" rather than "oldnew". The hex
  // escape ends at 'n', which is not a hex digit.
  test::ConsoleInput input("\x19new\n");
  std::string text = "old";
  bool result = false;
  const std::string out = test::CaptureStdout(
      [&] { result = InputBox(text, 78, "Search", "Enter Search Text:", 320, 0); });
  EXPECT_TRUE(result);
  EXPECT_EQ(text, "new");
  // Searching backwards from position 0 tests for a prefix, so whatever is echoed after the preset
  // does not matter.
  EXPECT_EQ(out.rfind("Enter Search Text:> old", 0), 0u) << out;
}

}  // namespace
}  // namespace hullcat
