// The view tree: routing of both passes, the current and captured chains, marks,
// drawing order and views that find no memory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io/memory.h"
#include "support/ui_screen.h"
#include "ui/button_group.h"
#include "ui/group.h"
#include "ui/window.h"

namespace hullcat {
namespace {

// Shared by the probes of a test. The fixture empties it first, and tests clear it again after
// their setup so that only the step under test is compared.
std::vector<std::string> journal;

// A view that writes what it sees into the journal and takes the keys it is told to.
class Probe : public View {
 public:
  Probe(const char* name, int16_t probeId, int16_t takes = 0, int x1 = 0, int y1 = 0, int x2 = 0,
        int y2 = 0)
      : View(x1, y1, x2, y2, probeId), name_(name), takes_(takes) {}
  void Draw() override { journal.push_back(std::string("draw ") + name_); }
  // The call is noted before the key is compared, so views that refuse an event show up too. That
  // makes the journal a record of the route and not just of the taker.
  bool HandleEvent(const Event& event, int pass) override {
    journal.push_back(std::string(name_) + " " + std::to_string(pass));
    return event.kind == evKey && event.code == takes_;
  }
  // The base class changes the state first. Only current and captured bits are journalled, so
  // changes of visibility alone leave no entry.
  void SetState(uint16_t bits, bool on) override {
    View::SetState(bits, on);
    if (bits & (sfCurrent | sfCaptured))
      journal.push_back(std::string(name_) + (on ? " +" : " -") + std::to_string(bits));
  }

 private:
  const char* name_;
  int16_t takes_;
};

Event KeyEvent(int16_t code) {
  Event e;
  e.kind = evKey;
  e.code = code;
  return e;
}

class ViewTree : public ::testing::Test {
 protected:
  void SetUp() override { journal.clear(); }
  test::UiScreen ui;
};

TEST_F(ViewTree, CapturedChildFirstThenTheOthersInChainOrder) {
  Window window(0, 0, 100, 100, 0);
  auto* a = new Probe("a", 1, 'x');
  auto* b = new Probe("b", 2, 'y');
  auto* c = new Probe("c", 3, 'y');
  Insert(&window, a);
  Insert(&window, b);
  Insert(&window, c);
  // Capturing journals an entry of its own, which is why the journal is cleared before the first
  // event.
  SetCapture(&window, c);
  journal.clear();

  // Both b and c take 'y', but the captured c is asked first and the routing stops there.
  EXPECT_TRUE(window.HandleEvent(KeyEvent('y'), 0));
  EXPECT_EQ(journal, (std::vector<std::string>{"c 0"}));
  journal.clear();
  // c refuses 'x', so the chain is walked from its start and a takes it. b is not reached.
  EXPECT_TRUE(window.HandleEvent(KeyEvent('x'), 1));
  EXPECT_EQ(journal, (std::vector<std::string>{"c 1", "a 1"}));
  journal.clear();
  // With no taker each child is asked exactly once: c is not asked again when its place in the
  // chain comes.
  EXPECT_FALSE(window.HandleEvent(KeyEvent('z'), 0));
  EXPECT_EQ(journal, (std::vector<std::string>{"c 0", "a 0", "b 0"}));
}

TEST_F(ViewTree, CurrentChildIsDrawnLast) {
  Window window(0, 0, 100, 100, 0);
  auto* a = new Probe("a", 1);
  Insert(&window, a);
  Insert(&window, new Probe("b", 2));
  Insert(&window, new Probe("c", 3));
  MakeCurrent(a, &window);
  journal.clear();
  // The qualified call runs the group's drawing of its children alone, without going through the
  // window's own Draw.
  window.Group::Draw();
  EXPECT_EQ(journal, (std::vector<std::string>{"draw b", "draw c", "draw a"}));
}

TEST_F(ViewTree, MakeCurrentMovesTheFocusAndGoesUpThePath) {
  Window window(0, 0, 100, 100, 0);
  auto* inner = new Group(0, 0, 50, 50, 7);
  auto* a = new Probe("a", 1);
  auto* b = new Probe("b", 2);
  auto* other = new Probe("o", 3);
  Insert(&window, other);
  Insert(&window, inner);
  Insert(inner, a);
  Insert(inner, b);
  MakeCurrent(other, &window);
  // Making a current inside the inner group also makes that group current in the window, which
  // takes the state from the other probe.
  MakeCurrent(a, inner);
  journal.clear();
  MakeCurrent(b, inner);
  // Only the two siblings change state. The old one loses the bit before the new one gets it, and
  // the 2 is the value of the bit passed.
  EXPECT_EQ(journal, (std::vector<std::string>{"a -2", "b +2"}));
  EXPECT_EQ(window.current, inner);
  EXPECT_EQ(inner->current, b);
  EXPECT_FALSE(other->state & sfCurrent);
}

TEST_F(ViewTree, CommandForAGroupsIdMakesItCurrentAndGoesOn) {
  Window window(0, 0, 100, 100, 0);
  auto* other = new Probe("o", 3);
  auto* inner = new Group(0, 0, 50, 50, 7);
  Insert(&window, other);
  Insert(&window, inner);
  MakeCurrent(other, &window);
  Event command;
  command.kind = evCommand;
  command.code = 7;
  // The focus moves as a side effect, but the command is reported as not taken, so further
  // handlers can still see it.
  EXPECT_FALSE(window.HandleEvent(command, 0));
  EXPECT_EQ(window.current, inner);
}

TEST_F(ViewTree, CaptureGoesUpButReleaseStaysAtItsLevel) {
  Window window(0, 0, 100, 100, 0);
  auto* inner = new Group(0, 0, 50, 50, 7);
  auto* a = new Probe("a", 1);
  Insert(&window, inner);
  Insert(inner, a);
  SetCapture(inner, a);
  EXPECT_EQ(window.captured, inner);
  EXPECT_TRUE(inner->state & sfCaptured);
  // Releasing inside the inner group clears only that group's pointer. The window still routes to
  // the group first until it is released at its own level.
  SetCapture(inner, nullptr);
  EXPECT_EQ(inner->captured, nullptr);
  EXPECT_EQ(window.captured, inner);
  // Releasing the group releases what it holds.
  SetCapture(inner, a);
  SetCapture(&window, nullptr);
  EXPECT_EQ(inner->captured, nullptr);
  EXPECT_FALSE(a->state & sfCaptured);
}

TEST_F(ViewTree, SwitchMarkChangesNothingForTheSameValueOrAnUnknownId) {
  struct Case {
    int16_t from, to, expectValue;
    bool mark1, mark2;
  };
  const Case cases[] = {
      {1, 2, 2, false, true},
      {1, 1, 1, true, false},
      {1, 9, 1, true, false},
  };
  // The group is built afresh for each case, with the first button marked by hand to match the
  // starting value 1.
  for (const Case& c : cases) {
    ButtonGroup group(0, 0, 10, 10, 0);
    auto* one = new View(0, 0, 1, 1, 1);
    auto* two = new View(0, 0, 1, 1, 2);
    Insert(&group, one);
    Insert(&group, two);
    one->state = sfMarked;
    group.value = c.from;
    // For 1 -> 9 no child has id 9, so both the value and the mark stay as they were instead of
    // leaving the group without a marked button.
    group.SetValue(c.to);
    EXPECT_EQ(group.value, c.expectValue) << c.from << " -> " << c.to;
    EXPECT_EQ((one->state & sfMarked) != 0, c.mark1) << c.from << " -> " << c.to;
    EXPECT_EQ((two->state & sfMarked) != 0, c.mark2) << c.from << " -> " << c.to;
  }
}

TEST_F(ViewTree, VisibilityReachesTheWholeTreeAndInsertDrawsIntoAVisibleGroup) {
  Window window(0, 0, 100, 100, 0);
  auto* inner = new Group(0, 0, 50, 50, 7);
  auto* a = new Probe("a", 1, 0, 0, 0, 5, 5);
  Insert(&window, inner);
  Insert(inner, a);
  // Setting the bit on the window is enough for the grandchild to get it through the inner group.
  window.SetState(sfVisible, true);
  EXPECT_TRUE(a->state & sfVisible);
  journal.clear();
  // The group is already visible, so inserting draws the new child at once. Only that child is
  // drawn, not its sibling.
  Insert(inner, new Probe("late", 2, 0, 0, 0, 5, 5));
  EXPECT_EQ(journal, (std::vector<std::string>{"draw late"}));
  window.SetState(sfVisible, false);
  EXPECT_FALSE(a->state & sfVisible);
}

TEST_F(ViewTree, FindChildTakesTheFirstWithTheId) {
  Window window(0, 0, 100, 100, 0);
  auto* first = new View(0, 0, 1, 1, 4);
  Insert(&window, first);
  // Duplicate ids are accepted by Insert. A lookup then yields the one inserted earlier.
  Insert(&window, new View(0, 0, 1, 1, 4));
  EXPECT_EQ(FindChild(&window, 4), first);
  EXPECT_EQ(FindChild(&window, 5), nullptr);
}

TEST_F(ViewTree, ViewsComeFromTheProgramHeapAndAreNilWhenItIsFull) {
  const uint32_t before = HeapBytesInUse();
  auto* window = new Window(0, 0, 10, 10, 0);
  ASSERT_NE(window, nullptr);
  EXPECT_GT(HeapBytesInUse(), before);
  Insert(window, new View(0, 0, 1, 1, 1));

  const uint32_t limit = HeapLimit();
  // A limit equal to the bytes in use leaves no room, so the next allocation has to fail.
  SetHeapLimit(HeapBytesInUse());
  // The new expression yields null here instead of throwing, and the constructor is not run.
  View* none = new View(0, 0, 1, 1, 2);
  EXPECT_EQ(none, nullptr);
  Insert(window, none);  // shows less, nothing else
  // The old limit is put back before the test goes on, so the shortage covers just the one
  // allocation.
  SetHeapLimit(limit);

  delete window;  // and its child
  // Returning to the starting count shows that deleting the window also freed the inserted child.
  EXPECT_EQ(HeapBytesInUse(), before);
}

}  // namespace
}  // namespace hullcat
