// The window stack: opening and closing, the repaint of what a closed window
// covered, lazy closing, clicks outside a popup, and the plain window's border.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devices/mouse_driver.h"
#include "graphics/draw_state.h"
#include "graphics/drawing.h"
#include "support/ui_screen.h"
#include "ui/event_queue.h"
#include "ui/get_event.h"
#include "ui/input_state.h"
#include "ui/pass_window.h"
#include "ui/ui_state.h"
#include "ui/window_stack.h"

namespace hullcat {
namespace {

// One entry per Draw of a PaintWindow, in drawing order: its colour, a space and the clip
// rectangle in force. This shows both the back-to-front order and how far a repaint was narrowed.
std::vector<std::string> paints;
// Counts destroyed PaintWindows only. Windows of other classes that the stack makes itself do not
// add to it.
int deleted = 0;

std::string Rect(int l, int t, int r, int b) {
  return std::to_string(l) + "," + std::to_string(t) + "," + std::to_string(r) + "," +
         std::to_string(b);
}

// A window that fills its rectangle with one colour and notes the clip it was
// drawn in.
class PaintWindow : public Window {
 public:
  PaintWindow(int x1, int y1, int x2, int y2, uint8_t fill)
      : Window(x1, y1, x2, y2, 0), color(fill) {}
  ~PaintWindow() override { ++deleted; }
  // The fill names the whole window and leaves the narrowing to the pen's clip, so a wrong clip
  // shows up in the pixels as well as in the journal.
  void Draw() override {
    FillRect(left, top, right, bottom, color);
    paints.push_back(std::to_string(color) + " " +
                     Rect(pen.clipLeft, pen.clipTop, pen.clipRight, pen.clipBottom));
  }
  uint8_t color;
};

class WindowStack : public ::testing::Test {
 protected:
  void SetUp() override {
    paints.clear();
    deleted = 0;
  }
  // Colour 9 everywhere but inside the rectangle, to show what a repaint touches.
  void MarkOutside(int l, int t, int r, int b) {
    // The inside gets 0, which none of the test windows paints, so a spot the repaint missed
    // differs from every expected colour.
    ui.screen().Fill(9);
    FillRect(l, t, r, b, 0);
  }
  test::UiScreen ui;
};

// The window being closed is the same in all cases. Only the middle window moves, and with it the
// part of the bottom window that can still be seen.
struct RepaintCase {
  const char* name;
  int bl, bt, br, bb;      // the middle window
  const char* lowerPaint;  // how the bottom window is repainted ("" when not at all)
};

TEST_F(WindowStack, ClosingRepaintsExactlyTheCoveredRectangleBackToFront) {
  // The bottom window covers the screen; the top one is (300, 50)-(500, 200).
  const RepaintCase cases[] = {
      {"middle window inside the area", 350, 80, 450, 150, "1 300,50,500,200"},
      {"middle window over a side, not spanning", 100, 100, 399, 299, "1 300,50,500,200"},
      {"spans it and covers the bottom", 250, 120, 550, 400, "1 300,50,500,119"},
      {"spans it and covers the top", 250, 0, 550, 120, "1 300,121,500,200"},
      {"spans it and covers the left", 200, 0, 350, 300, "1 351,50,500,200"},
      {"spans it and covers the right", 450, 0, 600, 300, "1 300,50,449,200"},
      {"covers it all", 290, 40, 510, 210, ""},
  };
  // The bottom window's clip shrinks only if what the middle one leaves free is still a rectangle.
  // A middle window at (250, 120)-(550, 400) spans the area's width and hides rows 120 to 200,
  // leaving 300,50,500,119. One at (100, 100)-(399, 299) leaves an L shape, so the full area is
  // repainted.
  for (const RepaintCase& c : cases) {
    SCOPED_TRACE(c.name);
    paints.clear();
    auto* bottomWindow = new PaintWindow(0, 0, 639, 479, 1);
    auto* middle = new PaintWindow(c.bl, c.bt, c.br, c.bb, 2);
    OpenWindow(bottomWindow, true);
    OpenWindow(middle, true);
    OpenWindow(new PaintWindow(300, 50, 500, 200, 3), true);
    // The marking comes after all three windows are open, since their opening draws would paint
    // over it.
    MarkOutside(300, 50, 500, 200);
    paints.clear();

    CloseWindow(cwRepaint);

    std::vector<std::string> expected;
    // An empty string means the middle window hides the area completely and the bottom one is not
    // drawn at all.
    if (*c.lowerPaint) expected.push_back(c.lowerPaint);
    // The middle window comes second and with the whole area as its clip, as no window lies above
    // it any more.
    expected.push_back("2 300,50,500,200");
    EXPECT_EQ(paints, expected);
    // Steps of 5 pixels hit the corners (300, 50) and (500, 200) of the area exactly, so its edges
    // are sampled too.
    for (int y = 0; y < 480; y += 5) {
      for (int x = 0; x < 640; x += 5) {
        const bool inside = x >= 300 && x <= 500 && y >= 50 && y <= 200;
        const bool inMiddle = x >= c.bl && x <= c.br && y >= c.bt && y <= c.bb;
        const int want = !inside ? 9 : inMiddle ? 2 : 1;
        ASSERT_EQ(ui.at(x, y), want) << x << "," << y;
      }
    }
    // The repaint narrows the pen's clip, which has to be back at the full screen for later
    // drawing.
    EXPECT_EQ(pen.clipLeft, 0);
    EXPECT_EQ(pen.clipBottom, test::kUiScreenRows - 1);
    CloseWindow(0);
    CloseWindow(0);
    EXPECT_EQ(hullcat::ui.topWindow, nullptr);
  }
}

TEST_F(WindowStack, CloseWindowDeletesUnlessKeptAndResetsTheInput) {
  auto* window = new PaintWindow(0, 0, 10, 10, 1);
  OpenWindow(window, false);
  EXPECT_TRUE(window->state & sfVisible);
  hullcat::ui.prefixArg = 12;
  // Keeping the window takes it off the stack and hides it but leaves it alive. The caller still
  // owns it and can open it again, as happens below.
  CloseWindow(cwKeep);
  EXPECT_EQ(deleted, 0);
  EXPECT_FALSE(window->state & sfVisible);
  EXPECT_EQ(hullcat::ui.prefixArg, -1);
  EXPECT_TRUE(hullcat::ui.forceMouseEvent);
  OpenWindow(window, false);
  // Without the keep flag the stack deletes the window, so the pointer must not be used after
  // this.
  CloseWindow(0);
  EXPECT_EQ(deleted, 1);
  EXPECT_EQ(hullcat::ui.topWindow, nullptr);

  // The prefix is set again so that the reset can be told from the value left by the earlier
  // close.
  hullcat::ui.prefixArg = 3;
  CloseWindow(cwRepaint);  // an empty stack only resets the input state
  EXPECT_EQ(hullcat::ui.prefixArg, -1);
}

TEST_F(WindowStack, LazyCloseKeepsTheImageUntilTheLoopWaits) {
  OpenWindow(new PaintWindow(0, 0, 639, 479, 1), true);
  OpenWindow(new PaintWindow(100, 100, 200, 200, 4), true);
  paints.clear();

  // The window itself is deleted at once. A PassWindow with the same rectangle takes its place on
  // the stack and remembers the area still to be repainted, while the pixels stay.
  CloseWindowDeferred();
  EXPECT_TRUE(hullcat::ui.deferredClose);
  EXPECT_EQ(deleted, 1);
  EXPECT_EQ(ui.at(150, 150), 4);
  ASSERT_NE(dynamic_cast<PassWindow*>(hullcat::ui.topWindow), nullptr);
  EXPECT_EQ(Rect(hullcat::ui.topWindow->left, hullcat::ui.topWindow->top,
                 hullcat::ui.topWindow->right, hullcat::ui.topWindow->bottom),
            "100,100,200,200");
  EXPECT_TRUE(paints.empty());

  // A key is queued so that GetEvent has something to return. The pending close is carried out
  // within that call, before the checks below.
  ui.devices().Key('q');
  Event event;
  GetEvent(gfKeys, event);
  EXPECT_EQ(event.code, 'q');
  EXPECT_FALSE(hullcat::ui.deferredClose);
  EXPECT_EQ(ui.at(150, 150), 1);
  // Only the old rectangle is repainted, and only by the window under it.
  EXPECT_EQ(paints, (std::vector<std::string>{"1 100,100,200,200"}));
  EXPECT_EQ(WindowCount(), 1);
  CloseWindow(0);
}

// Opening a window settles a pending close. If the new window hides the old rectangle the repaint
// is saved, since it would be painted over anyway.
TEST_F(WindowStack, AWindowOpenedAfterALazyCloseRepaintsOnlyWhenItDoesNotCover) {
  struct Case {
    const char* name;
    int l, t, r, b;
    std::vector<std::string> paints;
  };
  const Case cases[] = {
      {"covers the old window", 90, 90, 210, 210, {"5 0,0,639,819"}},
      {"same rectangle", 100, 100, 200, 200, {"5 0,0,639,819"}},
      {"smaller", 120, 120, 150, 150, {"1 100,100,200,200", "5 0,0,639,819"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenWindow(new PaintWindow(0, 0, 639, 479, 1), true);
    OpenWindow(new PaintWindow(100, 100, 200, 200, 4), true);
    CloseWindowDeferred();
    paints.clear();
    // For the smaller window the bottom one first repaints 100,100,200,200 and then the new one
    // draws under the full clip. Drawn the other way round, the repaint would wipe out the new
    // window.
    OpenWindow(new PaintWindow(c.l, c.t, c.r, c.b, 5), true);
    EXPECT_EQ(paints, c.paints);
    EXPECT_FALSE(hullcat::ui.deferredClose);
    EXPECT_EQ(WindowCount(), 2);
    CloseWindow(0);
    CloseWindow(0);
  }
}

TEST_F(WindowStack, TheEndOfGraphicsClosesEveryWindow) {
  OpenWindow(new PaintWindow(0, 0, 639, 479, 1), true);
  OpenWindow(new PaintWindow(10, 10, 20, 20, 2), true);
  OpenWindow(new PaintWindow(30, 30, 40, 40, 3), true);
  // This leaves a pending close on the stack, so closing everything has to cope with a PassWindow
  // on top as well.
  CloseWindowDeferred();
  ShowPointer();
  CloseAllWindows();
  EXPECT_EQ(hullcat::ui.topWindow, nullptr);
  EXPECT_FALSE(hullcat::ui.deferredClose);
  // All three PaintWindows are counted: one deleted by the lazy close, two by closing the rest.
  EXPECT_EQ(deleted, 3);
  EXPECT_FALSE(hullcat::ui.pointerShown);
}

TEST_F(WindowStack, EventsGoPastThePassWindowToTheWindowBelow) {
  struct Catcher : Window {
    Catcher() : Window(0, 0, 639, 479, 0) {}
    bool HandleEvent(const Event& e, int) override { return e.kind == evKey && e.code == 'k'; }
  };
  OpenWindow(new Catcher, false);
  OpenWindow(new PaintWindow(10, 10, 20, 20, 4), false);
  CloseWindowDeferred();
  Event key;
  key.kind = evKey;
  key.code = 'k';
  // The event is given to the PassWindow on top, and the true comes from the Catcher two places
  // further down the original order.
  EXPECT_TRUE(hullcat::ui.topWindow->HandleEvent(key, 0));
  // Flushing removes the PassWindow, so that the one CloseWindow after it reaches the Catcher.
  FlushDeferredClose();
  CloseWindow(0);
}

TEST_F(WindowStack, PressOutsideAPopupPostsOutsideClickAndIsTaken) {
  struct Child : View {
    Child() : View(0, 0, 0, 0, 0) {}
    bool HandleEvent(const Event&, int) override {
      ++seen;
      return false;
    }
    int seen = 0;
  };
  // The popup is a local that is not put on the window stack. Its HandleEvent is called directly,
  // and its id 42 is what the posted command carries in arg.
  Window popup(100, 100, 200, 200, 42);
  popup.state |= wfCloseOnOutsideClick;
  auto* child = new Child;
  Insert(&popup, child);

  struct Case {
    int x, y, buttons;
    bool taken;
    int childSees;
  };
  // The right edge 200 still belongs to the popup, so x = 201 is the first column outside. A press
  // there is kept from the children, while a press inside or an event with no button down goes on
  // to them.
  const Case cases[] = {
      {50, 50, mbLeft, true, 0},
      {201, 150, mbRight, true, 0},
      {150, 150, mbLeft, false, 1},
      {50, 50, 0, false, 1},  // a release outside is no click
  };
  for (const Case& c : cases) {
    // The queue and the flag are cleared for each case, or a click posted by an earlier one could
    // satisfy the next.
    ClearEventQueue();
    hullcat::ui.forceMouseEvent = false;
    child->seen = 0;
    Event mouse;
    mouse.kind = evMouse;
    // Mouse events carry y in code and x in arg, with the buttons in extra.
    mouse.code = static_cast<int16_t>(c.y);
    mouse.arg = static_cast<int16_t>(c.x);
    mouse.extra = static_cast<int16_t>(c.buttons);
    EXPECT_EQ(popup.HandleEvent(mouse, 0), c.taken) << c.x << "," << c.y;
    EXPECT_EQ(child->seen, c.childSees) << c.x << "," << c.y;
    Event posted;
    if (c.taken) {
      ASSERT_TRUE(TakeQueuedEvent(posted));
      EXPECT_EQ(posted.kind, evCommand);
      EXPECT_EQ(posted.code, cmOutsideClick);
      EXPECT_EQ(posted.arg, 42);
      EXPECT_TRUE(hullcat::ui.forceMouseEvent);
    } else {
      EXPECT_FALSE(TakeQueuedEvent(posted));
    }
  }
}

// The plain window on a 20 x 20 screen: raised outer frame, sunken frame 3 pixels
// in, and the strips between them from the frame tile at palette offset 113.
TEST_F(WindowStack, PlainWindowBorder) {
  test::SmallScreen small(20, 20);
  small.Fill(9);
  // The tile starts with width and height as 16-bit little-endian numbers, 64 each, followed by
  // one byte per pixel. All pixels are 7, so the result does not depend on how the tile is
  // aligned.
  std::vector<uint8_t> tile = {64, 0, 64, 0};
  tile.resize(4 + 64 * 64, 7);
  drawing.panelTile = tile.data();
  Window window(0, 0, 19, 19, 0);
  window.Draw();
  // The drawing state holds a bare pointer into the local vector, so it is cleared before the
  // vector goes away.
  drawing.panelTile = nullptr;
  // W white (15), K black (0), T tile pixel 7 + 113, . untouched.
  const char* expected[20] = {
      "WWWWWWWWWWWWWWWWWWWW", "WTTTTTTTTTTTTTTTTTTK", "WTTTTTTTTTTTTTTTTTTK",
      "WTTKKKKKKKKKKKKKWTTK", "WTTK............WTTK", "WTTK............WTTK",
      "WTTK............WTTK", "WTTK............WTTK", "WTTK............WTTK",
      "WTTK............WTTK", "WTTK............WTTK", "WTTK............WTTK",
      "WTTK............WTTK", "WTTK............WTTK", "WTTK............WTTK",
      "WTTK............WTTK", "WTTWWWWWWWWWWWWWWTTK", "WTTTTTTTTTTTTTTTTTTK",
      "WTTTTTTTTTTTTTTTTTTK", "WKKKKKKKKKKKKKKKKKKK",
  };
  for (int y = 0; y < 20; ++y) {
    std::string row;
    for (int x = 0; x < 20; ++x) {
      const uint8_t v = small.at(x, y);
      // Tile pixels appear as 7 + 113 = 120. A colour outside the expected set becomes '?' and
      // fails the row comparison.
      row += v == 15 ? 'W' : v == 0 ? 'K' : v == 120 ? 'T' : v == 9 ? '.' : '?';
    }
    EXPECT_EQ(row, expected[y]) << "row " << y;
  }
  // The palette offset used for the tile must not stay behind, or later pictures would be shifted
  // as well.
  EXPECT_EQ(pen.pictureColorBase, 0);
}

TEST_F(WindowStack, PlainWindowStripsWithoutATileAreColour80) {
  test::SmallScreen small(20, 20, SurfaceDriver::Colors::kSixteen);
  Window window(0, 0, 19, 19, 0);
  window.Draw();
  // 80 = 50h: checker A in colour 0, checker B in colour 5.
  EXPECT_EQ(small.Row(1, 0xFF).substr(1, 4), "0505");
  // The checkerboard swaps its two colours from one row to the next. The substring starts at
  // column 1 to leave out the white outer frame.
  EXPECT_EQ(small.Row(2, 0xFF).substr(1, 4), "5050");
  // Beside the inner frame the strip is only two pixels wide, so just columns 1 and 2 are
  // compared.
  EXPECT_EQ(small.Row(10, 0xFF).substr(1, 2), "50");
}

}  // namespace
}  // namespace hullcat
