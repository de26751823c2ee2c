// The one-line editor: every editing key, the fresh selection, the digits-only
// flag and the length limit, the hot key, placing the cursor with the mouse, and
// scrolling to keep the cursor in sight.
#include "ui/dialogs/input_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/draw_state.h"
#include "graphics/text.h"
#include "support/dialog_screen.h"
#include "support/test_events.h"
#include "ui/event_queue.h"
#include "ui/window_stack.h"

namespace hullcat {
namespace {

using test::Key;

constexpr int16_t kbCtrlD = 4, kbCtrlE = 5, kbCtrlK = 11, kbCtrlT = 20, kbCtrlU = 21, kbCtrlY = 25;
constexpr int16_t kLineId = 9;

class InputLineTest : public ::testing::Test {
 protected:
  // A current line 300 pixels wide in a window on the stack.
  InputLine* Open(std::string_view text, int maxLength = 20, uint16_t flags = 0,
                  int16_t hotKey = 0) {
    window = new Window(50, 50, 450, 150, 0);
    line = new InputLine(100, 80, 400, maxLength, hotKey, flags, kLineId);
    Insert(window, line);
    line->SetText(text);
    MakeCurrent(line, window);
    OpenWindow(window, true);
    return line;
  }
  void TearDown() override { ClearEventQueue(); }
  test::DialogScreen screen;
  Window* window = nullptr;
  InputLine* line = nullptr;
};

TEST_F(InputLineTest, EditingKeys) {
  struct Case {
    const char* text;
    int cursor;  // 0: fresh, cursor at the end
    uint16_t flags;
    int maxLength;
    int16_t key;
    bool handled;
    const char* result;
    int resultCursor;
  };
  const Case cases[] = {
      // The fresh text: the first character replaces it, Del clears it, moving keeps it.
      {"old", 0, 0, 20, 'x', true, "x", 2},
      {"old", 0, 0, 20, kbDel, true, "", 1},
      {"old", 0, 0, 20, kbLeft, true, "old", 3},
      {"old", 0, 0, 20, kbRight, true, "old", 4},
      {"old", 0, 0, 20, kbCtrlU, true, "old", 4},
      {"old", 0, 0, 20, kbBackspace, true, "ol", 3},
      // Inserting at the cursor, within the length.
      {"ac", 2, 0, 20, 'b', true, "abc", 3},
      {"abc", 4, 0, 3, 'd', true, "abc", 4},
      {"", 1, 0, 20, static_cast<int16_t>(0xE1), true, "\xE1", 2},
      // Digits only: letters and other characters refused, digits taken.
      {"12", 3, ilDigitsOnly, 20, 'a', false, "12", 3},
      {"12", 3, ilDigitsOnly, 20, ' ', false, "12", 3},
      {"12", 3, ilDigitsOnly, 20, static_cast<int16_t>(0xE1), false, "12", 3},
      {"12", 3, ilDigitsOnly, 20, '3', true, "123", 4},
      {"12", 0, ilDigitsOnly, 20, 'a', false, "12", 3},
      // Moving.
      {"abc", 4, 0, 20, kbHome, true, "abc", 1},
      {"abc", 4, 0, 20, kbCtrlA, true, "abc", 1},
      {"abc", 1, 0, 20, kbEnd, true, "abc", 4},
      {"abc", 1, 0, 20, kbCtrlE, true, "abc", 4},
      {"abc", 1, 0, 20, kbLeft, true, "abc", 1},
      {"abc", 4, 0, 20, kbRight, true, "abc", 4},
      {"one two", 1, 0, 20, kbCtrlRight, true, "one two", 5},
      {"one two", 8, 0, 20, kbCtrlLeft, true, "one two", 5},
      {"one two", 5, 0, 20, kbCtrlLeft, true, "one two", 1},
      // Deleting.
      {"abc", 1, 0, 20, kbDel, true, "bc", 1},
      {"abc", 4, 0, 20, kbDel, true, "abc", 4},
      {"abc", 3, 0, 20, kbBackspace, true, "ac", 2},
      {"abc", 1, 0, 20, kbBackspace, true, "abc", 1},
      {"abc", 2, 0, 20, kbCtrlK, true, "a", 2},
      {"abc", 2, 0, 20, kbCtrlY, true, "", 1},
      {"one two", 1, 0, 20, kbCtrlD, true, "two", 1},
      {"one two", 4, 0, 20, kbCtrlD, true, "onetwo", 4},
      {"one two ", 9, 0, 20, kbCtrlBackspace, true, "one ", 5},
      {"one two", 5, 0, 20, kbCtrlBackspace, true, "two", 1},
      // Swapping the two characters before the cursor (the last two at the end).
      {"ab", 3, 0, 20, kbCtrlT, true, "ba", 3},
      {"abc", 2, 0, 20, kbCtrlT, true, "bac", 3},
      {"abc", 1, 0, 20, kbCtrlT, true, "bac", 3},
      {"a", 2, 0, 20, kbCtrlT, true, "a", 2},
      // Keys for the window.
      {"abc", 2, 0, 20, kbEnter, false, "abc", 2},
      {"abc", 2, 0, 20, kbEsc, false, "abc", 2},
      {"abc", 2, 0, 20, kbF1, false, "abc", 2},
  };
  for (const Case& c : cases) {
    Open(c.text, c.maxLength, c.flags);
    if (c.cursor != 0) {
      line->fresh = false;
      line->cursor = static_cast<int16_t>(c.cursor);
    }
    const std::string what =
        std::string(c.text) + " at " + std::to_string(c.cursor) + " key " + std::to_string(c.key);
    EXPECT_EQ(line->HandleEvent(Key(c.key), 0), c.handled) << what;
    EXPECT_EQ(line->Text(), c.result) << what;
    EXPECT_EQ(line->cursor, c.resultCursor) << what;
    if (c.handled) {
      EXPECT_FALSE(line->fresh) << what;
    }
    CloseWindow(0);
  }
}

TEST_F(InputLineTest, TheHotKeyAndItsCommandMakeTheLineCurrent) {
  Open("abc", 20, 0, 'n');
  auto* other = new InputLine(100, 110, 400, 20, 0, 0, 3);
  Insert(window, other);
  MakeCurrent(other, window);
  other->fresh = false;
  EXPECT_FALSE(line->HandleEvent(Key('x'), 0));
  ASSERT_TRUE(line->HandleEvent(Key('n'), 0));
  Event posted;
  ASSERT_TRUE(TakeQueuedEvent(posted));
  EXPECT_EQ(posted.code, kLineId);
  EXPECT_EQ(line->Text(), "abc");
  EXPECT_FALSE(window->HandleEvent(posted, 0));
  EXPECT_EQ(window->current, line);
  EXPECT_TRUE(line->fresh);
  // Losing the focus made the other line fresh again.
  EXPECT_TRUE(other->fresh);
  CloseWindow(0);
}

TEST_F(InputLineTest, AClickPlacesTheCursorUnderThePointer) {
  Open("abcdef");
  pen.currentFont = kDefaultFont;
  const int abc = TextWidth("abc");
  Event click;
  click.kind = evMouse;
  click.code = 85;
  click.arg = static_cast<int16_t>(100 + abc + 1);
  click.extra = mbLeft;
  EXPECT_TRUE(line->HandleEvent(click, 0));
  EXPECT_EQ(line->cursor, 4);
  EXPECT_FALSE(line->fresh);
  click.arg = 50;  // outside
  EXPECT_FALSE(line->HandleEvent(click, 0));
  click.arg = 390;  // past the end of the text
  EXPECT_TRUE(line->HandleEvent(click, 0));
  EXPECT_EQ(line->cursor, 7);
  click.extra = 0;  // no button
  EXPECT_FALSE(line->HandleEvent(click, 0));
  CloseWindow(0);
}

TEST_F(InputLineTest, ScrollsToKeepTheCursorInSight) {
  const std::string text(120, 'm');
  Open(text, 200);
  pen.currentFont = kDefaultFont;
  // At the end: the shown part up to the cursor fits the line less 11 pixels.
  ASSERT_GT(line->firstShown, 1);
  const int shown = TextWidth(std::string(line->cursor - line->firstShown, 'm'));
  EXPECT_LE(shown, 300 - 11);
  EXPECT_GT(TextWidth(std::string(line->cursor - line->firstShown + 1, 'm')), 300 - 11);
  // Home: two characters are kept left of the cursor where there are any.
  line->HandleEvent(Key(kbHome), 0);
  EXPECT_EQ(line->firstShown, 1);
  line->cursor = 50;
  line->firstShown = 60;
  line->ScrollToCursor();
  EXPECT_EQ(line->firstShown, 47);
  CloseWindow(0);
}

TEST_F(InputLineTest, DrawsTheSelectionTheTextAndTheCursorBar) {
  Open("abc");
  // Fresh: the text in colour 2 on 6; the field grey, the cursor bar black after it.
  auto drawn = screen.Find("abc");
  ASSERT_TRUE(drawn);
  EXPECT_EQ(drawn->color, 2);
  pen.currentFont = kDefaultFont;
  const int x = 100 + TextWidth("abc");
  EXPECT_EQ(screen.at(x + 4, 80 + 19), 0);
  EXPECT_EQ(screen.at(x + 4, 80 + 21), 2);
  EXPECT_EQ(screen.at(398, 85), 2);
  line->HandleEvent(Key(kbHome), 0);
  EXPECT_EQ(screen.Find("abc")->color, 6);
  // The old bar is gone, the new one is at the start.
  EXPECT_EQ(screen.at(x + 4, 80 + 19), 2);
  EXPECT_EQ(screen.at(104, 80 + 19), 0);
  CloseWindow(0);
}

}  // namespace
}  // namespace hullcat
