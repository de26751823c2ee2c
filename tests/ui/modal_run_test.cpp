// The visit of a modal screen: its loop sees the commands that reach it, in order,
// until one ends it; the window then closes the way the end asked.
#include "ui/modal_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/drawing.h"
#include "support/ui_screen.h"
#include "ui/event_queue.h"
#include "ui/ui_state.h"
#include "ui/window_stack.h"

namespace hullcat {
namespace {

int paints = 0;
int deleted = 0;

class PaintWindow : public Window {
 public:
  PaintWindow(int x1, int y1, int x2, int y2, uint8_t fill)
      : Window(x1, y1, x2, y2, 0), color(fill) {}
  ~PaintWindow() override { ++deleted; }
  void Draw() override {
    FillRect(left, top, right, bottom, color);
    ++paints;
  }
  uint8_t color;
};

class ModalRun : public ::testing::Test {
 protected:
  ModalRun() {
    below_ = new PaintWindow(0, 0, 639, 479, 1);
    OpenWindow(below_, true);
    paints = 0;
    deleted = 0;
  }
  ~ModalRun() override { CloseAllWindows(); }

  PaintWindow* below_;
  test::UiScreen ui_;
};

TEST_F(ModalRun, EndsOnTheFirstOfItsEndCommands) {
  for (int16_t command : {int16_t{42}, cmListMoved, cmCancel, cmOk})
    PostCommand(command, 0);
  const Event end = RunModal(new PaintWindow(100, 100, 200, 200, 4), {cmOk, cmCancel});
  EXPECT_EQ(end.kind, evCommand);
  EXPECT_EQ(end.code, cmCancel);
  EXPECT_EQ(deleted, 1);
  EXPECT_EQ(ui.topWindow, below_);
  EXPECT_EQ(ui_.at(150, 150), 1);  // what it covered, repainted
}

TEST_F(ModalRun, TheStepSeesEachCommandAndSaysHowTheWindowCloses) {
  struct Case {
    ModalEnd end;
    bool repainted, deferred;
  };
  for (const Case& c :
       {Case{ModalEnd::kClose, true, false}, Case{ModalEnd::kCloseBare, false, false},
        Case{ModalEnd::kCloseDeferred, false, true}}) {
    const int at = static_cast<int>(c.end);
    PostCommand(301, 7);
    PostCommand(302, 8);
    PostCommand(303, 9);
    std::vector<int> seen;
    paints = 0;
    const Event end = RunModal(new PaintWindow(100, 100, 200, 200, 4), 0, [&](const Event& event) {
      seen.push_back(event.code);
      return event.code == 302 ? c.end : ModalEnd::kGoOn;
    });
    EXPECT_EQ(seen, (std::vector<int>{301, 302})) << at;
    EXPECT_EQ(end.arg, 8) << at;
    EXPECT_EQ(ui.deferredClose, c.deferred) << at;
    if (!c.deferred) {
      EXPECT_EQ(ui.topWindow, below_) << at;
    }
    // Opening drew the window once; closing repaints what it covered, or not.
    EXPECT_EQ(paints, c.repainted ? 2 : 1) << at;
    EXPECT_EQ(ui_.at(150, 150), c.repainted ? 1 : 4) << at;
    ClearEventQueue();
    FlushDeferredClose();
  }
}

}  // namespace
}  // namespace hullcat
