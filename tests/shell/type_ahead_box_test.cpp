// The type-ahead box of the ship list: every key of its table, the mouse, and a
// cursor key closing it and moving the list.
#include "shell/type_ahead_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/browse_state.h"
#include "shell/main_window.h"
#include "shell/ship_list_window.h"
#include "shell/shown_hull.h"
#include "shiplist/shiplist_state.h"
#include "shiplist/type_ahead.h"
#include "support/screen_fixture.h"
#include "support/test_events.h"
#include "ui/event_queue.h"
#include "ui/ui_state.h"
#include "ui/window_stack.h"

namespace hullcat {
namespace {

using test::Key;

using test::LinesOf;
using test::ScreenFixture;

Event Press(int x, int y) {
  Event e;
  e.kind = evMouse;
  e.code = static_cast<int16_t>(y);
  e.arg = static_cast<int16_t>(x);
  e.extra = mbLeft;
  return e;
}

// All ships by name: 1 Frigate, 2 Mars Lander, 3 Merlin Scout, 4 Meteor Cruiser,
// 5 Mule Freighter, 6 Nova Carrier.
class TypeAheadBoxTest : public ::testing::Test {
 protected:
  TypeAheadBoxTest()
      : screen_({{"Mars Lander"},
                 {"Nova Carrier"},
                 {"Meteor Cruiser"},
                 {"Frigate"},
                 {"Merlin Scout"},
                 {"Mule Freighter"}}) {
    shell.shownHull = 1;
    BuildMainWindow();
    window_ = BuildShipListWindow(0);
    OpenWindow(window_, true);
    ClearEventQueue();
  }
  ~TypeAheadBoxTest() override {
    while (ui.topWindow != shell.mainWindow)
      CloseWindow(0);
    CloseMainWindow();
  }

  bool BoxOpen() const { return ui.topWindow != window_; }
  int Current() const { return window_->list->current; }
  // Gives the event to the top window as the event loop does.
  void Send(const Event& e) {
    if (!ui.topWindow->HandleEvent(e, 0)) ui.topWindow->HandleEvent(e, 1);
  }

  ScreenFixture screen_;
  ShipListWindow* window_ = nullptr;
};

TEST_F(TypeAheadBoxTest, KeysOfTheBox) {
  struct Case {
    const char* what;
    std::vector<int16_t> keys;  // after the first character 'm'
    int current;
    std::string text;
    bool open;
    int16_t queued;  // the key put back for the list, or 0
  };
  const Case cases[] = {
      {"m", {}, 2, "M", true, 0},
      {"m e", {'e'}, 3, "ME", true, 0},
      {"m e t", {'e', 't'}, 4, "MET", true, 0},
      {"a letter that matches nothing", {'e', 'q'}, 3, "ME", true, 0},
      {"Ctrl-J: the next match", {'e', kbCtrlEnter}, 4, "ME", true, 0},
      {"Ctrl-J wraps to the first", {'e', kbCtrlEnter, kbCtrlEnter}, 3, "ME", true, 0},
      {"Backspace", {'e', 't', kbBackspace}, 4, "ME", true, 0},
      {"Backspace to nothing", {kbBackspace}, 2, "", false, 0},
      {"ESC", {'u', kbEsc}, 5, "MU", false, 0},
      {"Enter", {kbEnter}, 2, "M", false, kbEnter},
      {"Down", {kbDown}, 2, "M", false, kbDown},
      {"F1", {kbF1}, 2, "M", false, kbF1},
      {"Tab is not the box's", {kbTab}, 2, "M", true, 0},
  };
  for (const Case& c : cases) {
    window_->list->SetCurrent(1, 1);
    ClearEventQueue();
    Send(Key('m'));
    ASSERT_TRUE(BoxOpen()) << c.what;
    for (int16_t key : c.keys)
      Send(Key(key));
    EXPECT_EQ(Current(), c.current) << c.what;
    EXPECT_EQ(ships.searchText, c.text) << c.what;
    EXPECT_EQ(BoxOpen(), c.open) << c.what;
    Event queued;
    bool found = false;
    while (TakeQueuedEvent(queued)) {
      if (queued.kind == evKey) {
        EXPECT_EQ(queued.code, c.queued) << c.what;
        found = true;
      }
    }
    EXPECT_EQ(found, c.queued != 0) << c.what;
    if (BoxOpen()) CloseWindow(0);
  }
}

TEST_F(TypeAheadBoxTest, FirstCharacterMatchingNothingOpensNoBox) {
  Send(Key('z'));
  EXPECT_FALSE(BoxOpen());
  EXPECT_EQ(Current(), 1);
}

TEST_F(TypeAheadBoxTest, ThePressOfAButtonOutsideClosesIt) {
  Send(Key('n'));
  ASSERT_TRUE(BoxOpen());
  EXPECT_EQ(Current(), 6);
  Send(Press(100, 390));  // inside
  EXPECT_TRUE(BoxOpen());
  Send(Press(100, 200));  // on the list
  EXPECT_FALSE(BoxOpen());
  EXPECT_EQ(Current(), 6);
}

TEST_F(TypeAheadBoxTest, ShowsTheTextWithACursorMark) {
  screen_.Trace();
  Send(Key('m'));
  Send(Key('e'));
  const auto shown = screen_.Trace();
  EXPECT_EQ(LinesOf(shown, "M_"), std::vector<std::string>{test::TracedAt(19, 383, 3, 9, "M_")});
  EXPECT_EQ(LinesOf(shown, "ME_").size(), 1u);
  EXPECT_EQ(screen_.ui().at(17, 381), 1);
}

// In the event loop Down closes the box and then moves the list's cursor.
TEST_F(TypeAheadBoxTest, DownClosesTheBoxAndMovesTheCursor) {
  CloseWindow(0);
  screen_.devices().Key('m').Key(kbDown).Key(kbEsc);
  screen_.Trace();
  OpenShipList(0);
  const auto shown = screen_.Trace();
  // The panel showed the lander (m), then the scout (Down). (Closing the box
  // repaints the window beneath it inside the box, which draws the lander again.)
  std::vector<std::string> names;
  for (const std::string& line : shown) {
    if (line.rfind("293 19 0 15 ", 0) != 0) continue;
    if (names.empty() || names.back() != line.substr(12)) names.push_back(line.substr(12));
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Frigate", "Mars Lander", "Merlin Scout"}));
}

}  // namespace
}  // namespace hullcat
