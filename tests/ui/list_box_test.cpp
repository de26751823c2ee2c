// The list box: the cursor search, keeping the cursor (and a heading) in view, keys,
// the mouse with its pass-1 margin, popup mode and double clicks, and its posts.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/test_events.h"
#include "support/ui_screen.h"
#include "ui/event_queue.h"
#include "ui/input_state.h"
#include "ui/ui_state.h"
#include "ui/widgets/list_box.h"
#include "ui/window_stack.h"

namespace hullcat {
namespace {

using test::Key;
using test::Mouse;

// A list whose rows are noted instead of drawn, with some items that cannot be
// selected.
class TestList : public ListBox {
 public:
  // Rows are 16 pixels high, so 12 rows put the bottom at 292. The 5 is the list's id, which
  // appears as the middle number in most of the posts checked below.
  TestList(int rows, int items, std::set<int> headings = {})
      : ListBox(100, 100, 300, 100 + 16 * rows, 5), headings_(std::move(headings)) {
    count = static_cast<int16_t>(items);
  }
  bool CanSelect(int index) override { return headings_.count(index) == 0; }
  void DrawRows(int first, int last) override {
    drawn.push_back(std::to_string(first) + "-" + std::to_string(last));
  }
  std::vector<std::string> drawn;

 private:
  std::set<int> headings_;
};

// Empties the queue into "code/arg/extra" strings, so each call sees only what was posted since
// the last one.
std::vector<std::string> Posted() {
  std::vector<std::string> out;
  Event e;
  while (TakeQueuedEvent(e))
    out.push_back(std::to_string(e.code) + "/" + std::to_string(e.arg) + "/" +
                  std::to_string(e.extra));
  return out;
}

class ListBoxTest : public ::testing::Test {
 protected:
  // The list in a window on the stack, current.
  TestList* Open(TestList* list) {
    window = new Window(0, 0, 639, 479, 0);
    Insert(window, list);
    MakeCurrent(list, window);
    OpenWindow(window, false);
    // Making the list current and opening the window may post and draw; both records are cleared
    // so that a test sees only its own effects.
    ClearEventQueue();
    list->drawn.clear();
    return list;
  }
  void TearDown() override {
    // Tests that use just a local list never open a window, and then there is nothing to close.
    if (window != nullptr) CloseWindow(0);
  }
  test::UiScreen ui;
  Window* window = nullptr;
};

TEST_F(ListBoxTest, KeysMoveTheCursorAndScroll) {
  struct Case {
    int16_t fromCurrent, fromTop, key, current, top;
  };
  // The list scrolls no further than it must. Page Down from 1 goes 12 items on to 13, and the top
  // becomes 13 - 12 + 1 = 2. Page Up from 20 lands on 8, above the old top of 15, so 8 becomes the
  // top.
  const Case cases[] = {
      {1, 1, kbPgDn, 13, 2},       {1, 1, kbEnd, 30, 19},     {30, 19, kbHome, 1, 1},
      {30, 19, kbCtrlPgUp, 1, 1},  {5, 1, kbCtrlEnd, 30, 19}, {20, 15, kbPgUp, 8, 8},
      {12, 1, kbDown, 13, 2},      {13, 2, kbUp, 12, 2},      {2, 2, kbWheelUp, 1, 1},
      {12, 1, kbWheelDown, 13, 2}, {30, 19, kbDown, 30, 19},  {1, 1, kbUp, 1, 1},
  };
  TestList* list = Open(new TestList(12, 30));
  for (const Case& c : cases) {
    // Written straight to the fields, so each case starts from its own position whatever the one
    // before did.
    list->current = c.fromCurrent;
    list->topItem = c.fromTop;
    EXPECT_TRUE(list->HandleEvent(Key(c.key), 0)) << c.key;
    EXPECT_EQ(list->current, c.current)
        << std::hex << c.key << " from " << std::dec << c.fromCurrent;
    EXPECT_EQ(list->topItem, c.top) << std::hex << c.key << " from " << std::dec << c.fromCurrent;
  }
  EXPECT_FALSE(list->HandleEvent(Key('x'), 0));
  // A list that is not current leaves even its own keys to others.
  list->SetState(sfCurrent, false);
  EXPECT_FALSE(list->HandleEvent(Key(kbDown), 0));
}

TEST_F(ListBoxTest, MovesPostAndRedrawWhatChanged) {
  TestList* list = Open(new TestList(12, 30));
  list->SetCurrent(4, 1);
  EXPECT_EQ(Posted(), (std::vector<std::string>{"-1001/5/4"}));
  // Without scrolling only the rows from the old cursor to the new one are drawn, counted from 0.
  EXPECT_EQ(list->drawn, (std::vector<std::string>{"0-3"}));
  list->drawn.clear();
  list->SetCurrent(14, 1);
  // Item 14 needs a scroll, so a second post carries the new top, 14 - 12 + 1 = 3, and all 12 rows
  // are drawn again.
  EXPECT_EQ(Posted(), (std::vector<std::string>{"-1001/5/14", "-1000/5/3"}));
  EXPECT_EQ(list->drawn, (std::vector<std::string>{"0-11"}));
  list->drawn.clear();
  list->SetCurrent(14, 1);
  // Setting the same position again neither posts nor draws.
  EXPECT_TRUE(Posted().empty());
  EXPECT_TRUE(list->drawn.empty());
  // A list not on the screen moves silently.
  TestList hidden(12, 30);
  hidden.SetCurrent(20, 1);
  EXPECT_EQ(hidden.current, 20);
  EXPECT_TRUE(Posted().empty());
}

TEST_F(ListBoxTest, SetCurrentSkipsItemsThatCannotBeSelected) {
  struct Case {
    const char* name;
    int items;
    std::set<int> headings;
    int index, direction, current;
  };
  // The search runs in the given direction and turns round at either end. From 10 forward with 9
  // and 10 barred it turns and settles on 8. When all three items are barred it goes 2, 3, back to
  // 1, and stops there at the second turn even though 1 can't be selected.
  const Case cases[] = {
      {"forward over two", 10, {5, 6}, 5, 1, 7},
      {"backward over two", 10, {5, 6}, 6, -1, 4},
      {"turns at the end", 10, {9, 10}, 10, 1, 8},
      {"turns at the start", 10, {1, 2}, 1, -1, 3},
      {"clamped below 1", 10, {}, -4, -1, 1},
      {"clamped above count", 10, {}, 40, 1, 10},
      {"gives up after two turns", 3, {1, 2, 3}, 2, 1, 1},
      {"a one-item list that cannot be selected", 1, {1}, 1, 1, 1},
  };
  for (const Case& c : cases) {
    TestList list(5, c.items, c.headings);
    list.SetCurrent(c.index, c.direction);
    EXPECT_EQ(list.current, c.current) << c.name;
  }
}

TEST_F(ListBoxTest, AHeadingAboveTheCursorStaysInView) {
  TestList* list = Open(new TestList(5, 20, {1, 8}));
  list->HandleEvent(Key(kbHome), 0);
  // Home aims at item 1, a heading, and so moves on to 2; the top stays at 1 to keep the heading
  // visible.
  EXPECT_EQ(list->current, 2);
  EXPECT_EQ(list->topItem, 1);
  list->current = 15;
  list->topItem = 11;
  list->SetCurrent(9, -1);  // the first row becomes item 8, the heading over 9
  EXPECT_EQ(list->current, 9);
  EXPECT_EQ(list->topItem, 8);
}

TEST_F(ListBoxTest, MouseWithTheMarginOfPass1) {
  // Rows at 100..291 (12 rows), items 1..12 shown of 30.
  struct Case {
    const char* name;
    int y, pass;
    bool handled;
    int current;
  };
  // The item comes from the distance to the top edge: y 150 is in row (150 - 100) / 16 = 3,
  // counted from 0, which is item 4. The rows end at 291, and pass 1 accepts up to 300, where the
  // click moves on to item 13. Above the list the cursor stays at 1 because no item comes before
  // it.
  const Case cases[] = {
      {"inside, pass 0", 150, 0, true, 4},   {"8 below, pass 0", 300, 0, false, 1},
      {"8 below, pass 1", 300, 1, true, 13}, {"9 below, pass 1", 301, 1, false, 1},
      {"above, pass 1", 95, 1, true, 1},
  };
  for (const Case& c : cases) {
    TestList list(12, 30);
    // This list is in no window, so the test sets the state bit itself.
    list.state |= sfCurrent;
    EXPECT_EQ(list.HandleEvent(Mouse(150, c.y, mbLeft), c.pass), c.handled) << c.name;
    EXPECT_EQ(list.current, c.current) << c.name;
  }
  TestList scrolled(12, 30);
  scrolled.state |= sfCurrent;
  // With an item above the top row, a press in the upper margin scrolls back by one.
  scrolled.current = scrolled.topItem = 5;
  EXPECT_TRUE(scrolled.HandleEvent(Mouse(150, 95, mbLeft), 1));
  EXPECT_EQ(scrolled.current, 4);
  EXPECT_EQ(scrolled.topItem, 4);
  EXPECT_FALSE(scrolled.HandleEvent(Mouse(150, 150, 0), 0));  // no button: not for it
  EXPECT_FALSE(scrolled.HandleEvent(Mouse(301, 150, mbLeft), 0));
}

TEST_F(ListBoxTest, AClickMakesTheListCurrentAndADoubleClickChooses) {
  TestList* list = Open(new TestList(12, 30));
  auto* other = new TestList(3, 3);
  // Moves the second list to the right, so the two do not overlap.
  other->left = 400;
  other->right = 500;
  Insert(window, other);
  MakeCurrent(other, window);
  ClearEventQueue();
  EXPECT_TRUE(list->HandleEvent(Mouse(150, 120, mbLeft), 0));
  EXPECT_TRUE(list->state & sfCurrent);
  // The click makes the list current at once and also posts its id as a command. The move to item
  // 2 follows, from (120 - 100) / 16 = 1 counted from 0.
  EXPECT_EQ(Posted(), (std::vector<std::string>{"5/0/0", "-1001/5/2"}));
  EXPECT_TRUE(list->HandleEvent(Mouse(150, 120, mbDoubleClick), 0));
  // The cursor is already on that item, so only the choice is posted.
  EXPECT_EQ(Posted(), (std::vector<std::string>{"-1003/5/0"}));
}

TEST_F(ListBoxTest, PopupModeFollowsThePointerAndChoosesOnPressAndRelease) {
  TestList* list = Open(new TestList(5, 5));
  list->state |= lfPopup;
  // In popup mode the cursor follows the pointer with no button held: y 140 is item 3.
  EXPECT_TRUE(list->HandleEvent(Mouse(150, 140, 0), 1));  // no margin in popup mode
  EXPECT_EQ(list->current, 3);
  EXPECT_FALSE(list->HandleEvent(Mouse(150, 181, 0), 1));
  EXPECT_EQ(Posted(), (std::vector<std::string>{"-1001/5/3"}));
  // A release without a press inside chooses nothing.
  EXPECT_TRUE(list->HandleEvent(Mouse(150, 140, 0), 0));
  EXPECT_TRUE(Posted().empty());
  // The press moves to item 4 and the release over the list then posts the choice. Both steps are
  // needed.
  EXPECT_TRUE(list->HandleEvent(Mouse(150, 160, mbLeft), 0));
  EXPECT_TRUE(list->HandleEvent(Mouse(150, 160, 0), 0));
  EXPECT_EQ(Posted(), (std::vector<std::string>{"-1001/5/4", "-1003/5/0"}));
}

TEST_F(ListBoxTest, ListMovedSentToTheListMovesItsCursor) {
  TestList* list = Open(new TestList(5, 20));
  Event moved;
  moved.kind = evCommand;
  moved.code = cmListMoved;
  moved.arg = 5;
  moved.extra = 9;
  // The list acts on the command but reports it as not handled, so others can still receive it.
  EXPECT_FALSE(list->HandleEvent(moved, 0));
  EXPECT_EQ(list->current, 9);
  // Item 9 becomes the last of the five rows: 9 - 5 + 1 = 5.
  EXPECT_EQ(list->topItem, 5);
  // An id other than the list's own 5 must leave its cursor alone.
  moved.arg = 6;
  moved.extra = 2;
  list->HandleEvent(moved, 0);
  EXPECT_EQ(list->current, 9);
}

TEST_F(ListBoxTest, TicksKeepAHeldButtonScrollingOnlyForACurrentNormalList) {
  TestList list(5, 20);
  Event tick;
  tick.kind = evTick;
  struct Case {
    uint16_t state;
    bool forced;
  };
  for (const Case& c : {Case{sfCurrent, true}, Case{0, false}, Case{sfCurrent | lfPopup, false}}) {
    // Reset for each case, since the first one leaves it true.
    hullcat::ui.forceMouseEvent = false;
    list.state = c.state;
    EXPECT_FALSE(list.HandleEvent(tick, 1));
    EXPECT_EQ(hullcat::ui.forceMouseEvent, c.forced) << c.state;
  }
}

}  // namespace
}  // namespace hullcat
