// The popup chooser: where it opens and how high, the scroll bar, the unrolling on
// timer ticks, what each way of ending it gives, and the anchor button's release.
#include "ui/dialogs/popup_chooser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/drawing.h"
#include "io/memory.h"
#include "support/dialog_screen.h"
#include "ui/event_queue.h"
#include "ui/ui_state.h"
#include "ui/widgets/button.h"
#include "ui/widgets/scroll_bar.h"
#include "ui/window_stack.h"
#include "util/builtin_settings.h"
#include "util/program_settings.h"

namespace hullcat {
namespace {

constexpr int16_t kAnchorId = 7;

struct Rect {
  int left, top, right, bottom;
  bool operator==(const Rect&) const = default;
};

Rect RectOf(const View* v) {
  return {v->left, v->top, v->right, v->bottom};
}

void AddChoices(int count) {
  for (int i = 1; i <= count; ++i)
    AddChoice(10 * i, std::string(1, static_cast<char>('A' + (i - 1) % 26)) + std::to_string(i),
              false);
}

// A screen in colour 1.
class ScreenWindow : public Window {
 public:
  ScreenWindow() : Window(0, 0, 639, 479, 0) {}
  void Draw() override {
    FillRect(left, top, right, bottom, 1);
    Group::Draw();
  }
};

// A screen window with the anchor button at (x, y)-(x + 100, y + 25).
class PopupChooserTest : public ::testing::Test {
 protected:
  Button* OpenAnchor(int x, int y) {
    auto* window = new ScreenWindow();
    anchor = new Button(kAnchorId, x, y, 100, 25, "Sort", 0, 0);
    Insert(window, anchor);
    OpenWindow(window, true);
    return anchor;
  }
  void TearDown() override { ClearEventQueue(); }
  test::DialogScreen screen;
  Button* anchor = nullptr;
};

TEST_F(PopupChooserTest, PlaceAndSize) {
  struct Case {
    const char* name;
    int anchorX, anchorY, items, rows;
    bool noAnimation;
    Rect window;  // as opened
    int fullBottom;
    Rect list;
    bool scrollBar;
  };
  const Case cases[] = {
      // Under the anchor's lower right corner; 3 rows at least: 55 pixels, rolled up.
      {"2 choices", 400, 100, 2, -1, false, {300, 126, 500, 149}, 181, {304, 130, 496, 146}, false},
      {"no animation",
       400,
       100,
       2,
       -1,
       true,
       {300, 126, 500, 181},
       181,
       {304, 130, 496, 178},
       false},
      // 20 rows at most, with a scroll bar, open at once.
      {"25 choices",
       400,
       100,
       25,
       -1,
       false,
       {300, 126, 500, 453},
       453,
       {304, 130, 475, 450},
       true},
      {"2 rows of 5", 400, 100, 5, 2, false, {300, 126, 500, 165}, 165, {304, 130, 475, 162}, true},
      // No room on the left: to the right of the anchor point, by width - 20.
      {"flipped", 0, 100, 3, -1, false, {80, 126, 280, 149}, 181, {84, 130, 276, 146}, false},
      // Low on the screen: moved up to end on row 479.
      {"moved up", 400, 440, 5, -1, false, {300, 392, 500, 415}, 479, {304, 396, 496, 412}, false},
  };
  for (const Case& c : cases) {
    OpenAnchor(c.anchorX, c.anchorY);
    settings.optionBits = c.noAnimation ? kDefaultOptionBits | kOptionPopupBit : kDefaultOptionBits;
    AddChoices(c.items);
    const ChooserPopup popup = BuildChooser(200, c.rows, 10, kAnchorId);
    ASSERT_NE(popup.window, nullptr) << c.name;
    EXPECT_EQ(RectOf(popup.window), c.window) << c.name;
    EXPECT_EQ(popup.fullBottom, c.fullBottom) << c.name;
    EXPECT_EQ(RectOf(popup.list), c.list) << c.name;
    EXPECT_EQ(popup.list->count, c.items) << c.name;
    bool scrollBar = false;
    for (View* v = popup.window->first; v != nullptr; v = v->next) {
      if (auto* bar = dynamic_cast<ScrollBar*>(v)) {
        scrollBar = true;
        EXPECT_EQ(RectOf(bar), (Rect{476, c.window.top + 4, 496, c.fullBottom - 4})) << c.name;
      }
    }
    EXPECT_EQ(scrollBar, c.scrollBar) << c.name;
    EXPECT_EQ(popup.window->state & wfCloseOnOutsideClick, wfCloseOnOutsideClick) << c.name;
    delete popup.window;
    CloseWindow(0);
  }
  settings.optionBits = kDefaultOptionBits;
}

TEST(PopupChooser, WhatEachWayOfEndingGives) {
  // Choices A1, B2, C3 with the values 10, 20, 30; the popup (300, 126)-(500, 181)
  // unrolls in one tick; its rows start at y 130, 146 and 162.
  struct Case {
    const char* name;
    int32_t current;
    void (*script)(test::ScriptedDevices&);
    int32_t result;
  };
  const Case cases[] = {
      {"ESC", 20, [](test::ScriptedDevices& d) { d.Key(kbEsc); }, -1},
      {"Enter", 20, [](test::ScriptedDevices& d) { d.Key(kbEnter); }, 20},
      {"Down, Enter", 20, [](test::ScriptedDevices& d) { d.Key(kbDown).Key(kbEnter); }, 30},
      {"a letter, Enter", 20, [](test::ScriptedDevices& d) { d.Key('a').Key(kbEnter); }, 10},
      {"not among them: item 1", 99, [](test::ScriptedDevices& d) { d.Key(kbEnter); }, 10},
      {"a click outside", 20,
       [](test::ScriptedDevices& d) { d.Mouse(10, 10, 0).Mouse(10, 10, mbLeft); }, -1},
      {"press and release on a choice", 20,
       [](test::ScriptedDevices& d) {
         d.Wait(2).Mouse(350, 135, 0).Mouse(350, 135, mbLeft).Mouse(350, 135, 0);
       },
       10},
      {"the pointer alone only moves the cursor", 20,
       [](test::ScriptedDevices& d) { d.Wait(2).Mouse(350, 167, 0).Key(kbEnter); }, 30},
  };
  for (const Case& c : cases) {
    test::DialogScreen screen;
    OpenWindow(new ScreenWindow(), true);
    Insert(ui.topWindow, new Button(kAnchorId, 400, 100, 100, 25, "Sort", 0, 0));
    AddChoices(3);
    c.script(screen.devices());
    EXPECT_EQ(PopupChooser(200, kChooserRowsAsNeeded, c.current, kAnchorId), c.result) << c.name;
    EXPECT_TRUE(screen.devices().ScriptDone()) << c.name;
    EXPECT_FALSE(screen.devices().RanDry()) << c.name;
    EXPECT_EQ(WindowCount(), 2) << c.name;
    // What the popup covered is painted again.
    EXPECT_EQ(screen.ui().CountOther(304, 130, 496, 177, 1), 0) << c.name;
    ClearEventQueue();
    CloseWindow(0);
  }
}

TEST_F(PopupChooserTest, UnrollsTwoRowsATickShowingTheChoicesAbove) {
  OpenAnchor(400, 100);
  AddChoices(4);  // 4 rows from one: two ticks
  screen.TakeTrace();
  screen.devices().Wait(4).Key(kbEnter);
  EXPECT_EQ(PopupChooser(200, kChooserRowsAsNeeded, 40, kAnchorId), 40);
  // The rows as drawn, each time the popup was drawn: first D4 alone, then with
  // the two choices above it, then all four.
  std::vector<std::string> rows;
  for (const test::TracedText& t : screen.TakeTrace()) {
    if (t.font == 3) rows.push_back(t.text + "@" + std::to_string(t.y));
  }
  EXPECT_EQ(rows, (std::vector<std::string>{" D4@130", " B2@130", " C3@146", " D4@162", " A1@130",
                                            " B2@146", " C3@162", " D4@178"}));
}

TEST_F(PopupChooserTest, TheAnchorStaysPressedUntilThePopupHasClosed) {
  OpenAnchor(400, 100);
  AddChoices(3);
  screen.devices().Key(kbEsc);
  PopupChooser(200, kChooserRowsAsNeeded, 10, kAnchorId);
  EXPECT_NE(anchor->state & bfPressed, 0);
  Event closed;
  ASSERT_TRUE(TakeQueuedEvent(closed));
  EXPECT_EQ(closed.code, cmPopupClosed);
  EXPECT_EQ(closed.arg, kAnchorId);
  ui.topWindow->HandleEvent(closed, 0);
  EXPECT_EQ(anchor->state & bfPressed, 0);
  CloseWindow(0);
}

// However little memory is left, a popup that opens has its keys: ESC closes it.
TEST_F(PopupChooserTest, WithoutMemoryThePopupHasItsKeysOrDoesNotOpen) {
  OpenAnchor(400, 100);
  int made = 0;
  for (uint32_t room = 0; room <= 2000; room += 8) {
    AddChoices(3);
    SetHeapLimit(HeapBytesInUse() + room);
    const ChooserPopup popup = BuildChooser(200, kChooserRowsAsNeeded, 10, kAnchorId);
    SetHeapLimit(kDefaultHeapLimit);
    if (popup.window == nullptr) continue;
    ++made;
    Event esc;
    esc.kind = evKey;
    esc.code = kbEsc;
    popup.window->HandleEvent(esc, 0);
    Event queued;
    ASSERT_TRUE(TakeQueuedEvent(queued)) << room;
    EXPECT_EQ(queued.code, cmCancel) << room;
    delete popup.window;
    ClearEventQueue();
  }
  EXPECT_GT(made, 0);
  CloseWindow(0);
}

TEST_F(PopupChooserTest, WithoutChoicesNothingOpens) {
  OpenAnchor(400, 100);
  EXPECT_EQ(PopupChooser(200, kChooserRowsAsNeeded, 10, kAnchorId), -1);
  EXPECT_EQ(WindowCount(), 2);
  EXPECT_EQ(QueuedEventCount(), 0);
  EXPECT_EQ(anchor->state & bfPressed, 0);
  CloseWindow(0);
}

}  // namespace
}  // namespace hullcat
