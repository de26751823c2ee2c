// Buttons in a window: clicks, the help hint, hot keys, acting on press, the anchor
// of a popup; and the key table.
#include <gtest/gtest.h>

#include "graphics/hint.h"
#include "io/memory_guard.h"
#include "support/test_events.h"
#include "support/ui_screen.h"
#include "ui/event_queue.h"
#include "ui/input_state.h"
#include "ui/ui_state.h"
#include "ui/widgets/button.h"
#include "ui/widgets/key_table.h"
#include "ui/window_stack.h"

namespace hullcat {
namespace {

using test::Key;
using test::Mouse;

Event Tick() {
  Event e;
  e.kind = evTick;
  return e;
}

// The commands posted so far, as "code/arg/extra".
std::vector<std::string> Posted() {
  std::vector<std::string> out;
  Event e;
  while (TakeQueuedEvent(e)) {
    out.push_back(std::to_string(e.code) + "/" + std::to_string(e.arg) + "/" +
                  std::to_string(e.extra));
  }
  return out;
}

// A window (0, 0)-(639, 479) on the stack holding one button (100, 100)-(180, 125).
class ButtonInWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    window = new Window(0, 0, 639, 479, 0);
    button = new Button(7, 100, 100, 80, 25, "Go", 0, 'G');
    Insert(window, button);
    OpenWindow(window, true);
    ClearEventQueue();
  }
  void TearDown() override { CloseWindow(0); }
  bool Send(const Event& e, int pass = 0) { return window->HandleEvent(e, pass); }
  bool Pressed() const { return (button->state & bfPressed) != 0; }

  test::UiScreen ui;
  Window* window = nullptr;
  Button* button = nullptr;
};

TEST_F(ButtonInWindow, ActsOnTheReleaseOfAPressInside) {
  hullcat::ui.prefixArg = 12;
  EXPECT_TRUE(Send(Mouse(120, 110, mbLeft)));
  EXPECT_TRUE(Pressed());
  EXPECT_EQ(window->captured, button);
  EXPECT_EQ(ui.at(100, 100), 0);  // drawn sunk in
  EXPECT_TRUE(Posted().empty());
  EXPECT_TRUE(Send(Mouse(121, 111, 0)));
  EXPECT_FALSE(Pressed());
  EXPECT_EQ(ui.at(100, 100), 15);
  EXPECT_EQ(ui.at(103, 103), 58);  // still captured: the fill one shade lighter
  EXPECT_EQ(Posted(), (std::vector<std::string>{"7/0/12"}));
}

TEST_F(ButtonInWindow, PressInsideThenReleaseOutsideDoesNotAct) {
  Send(Mouse(120, 110, mbLeft));
  EXPECT_FALSE(Send(Mouse(300, 300, mbLeft)));  // moved away with the button held
  EXPECT_FALSE(Pressed());
  EXPECT_EQ(window->captured, nullptr);
  EXPECT_EQ(ui.at(100, 100), 15);  // the normal light edge again
  EXPECT_FALSE(Send(Mouse(300, 300, 0)));
  EXPECT_TRUE(Posted().empty());
  // A release inside without a press before it does not act either.
  EXPECT_FALSE(Send(Mouse(120, 110, 0)));
  EXPECT_TRUE(Posted().empty());
}

TEST_F(ButtonInWindow, RightPressShowsTheHelpAndTheReleaseHidesItWithoutActing) {
  button->SetHelpText("Goes");
  hullcat::ui.prefixArg = 4;
  EXPECT_TRUE(Send(Mouse(120, 110, mbRight)));
  EXPECT_TRUE(button->helpShown);
  EXPECT_EQ(hullcat::ui.prefixArg, -1);  // showing the help drops the prefix
  EXPECT_EQ(ui.at(105, 105), 0);         // the hint's frame at the button's corner + 5
  EXPECT_EQ(ui.at(106, 106), 93);        // and its background
  EXPECT_TRUE(Send(Mouse(120, 110, 0)));
  EXPECT_FALSE(button->helpShown);
  EXPECT_EQ(ui.at(105, 105), 58);  // the captured face again
  EXPECT_TRUE(Posted().empty());
}

// What the README and the manual say of the right button: without a help text to
// show, a right click presses the button as a left click does.
TEST_F(ButtonInWindow, ARightClickOnAButtonWithoutHelpPressesIt) {
  ASSERT_EQ(button->helpText, nullptr);
  EXPECT_TRUE(Send(Mouse(120, 110, mbRight)));
  EXPECT_FALSE(button->helpShown);
  EXPECT_TRUE(Send(Mouse(120, 110, 0)));
  EXPECT_EQ(Posted().size(), 1u);
}

TEST_F(ButtonInWindow, HotKeys) {
  struct Case {
    int16_t hotKey;
    uint16_t state;
    int16_t key;
    bool acts;
  };
  const Case cases[] = {
      {'N', 0, 'n', true},           {'N', 0, 'N', true},   {'N', 0, 'm', false},
      {'#', 0, '\\', true},          {'#', 0, '#', true},   {'N', bfHelpButton, kbAltH, true},
      {'N', 0, kbAltH, false},       {kbF1, 0, kbF1, true}, {'n', 0, 'N', false},
      {'N', sfDisabled, 'N', false},
  };
  for (const Case& c : cases) {
    button->hotKey = c.hotKey;
    button->state = static_cast<uint16_t>((button->state & sfVisible) | c.state);
    EXPECT_EQ(Send(Key(c.key)), c.acts) << c.hotKey << " " << c.key;
    EXPECT_EQ(Posted().size(), c.acts ? 1u : 0u) << c.hotKey << " " << c.key;
  }
}

TEST_F(ButtonInWindow, OnlyLosingTheCaptureUnpressesAButton) {
  auto* shown = new Button(8, 300, 100, 80, 25, "Shown", bfPressed, 0);
  Insert(window, shown);  // into an open window: made visible and drawn
  EXPECT_TRUE(shown->state & bfPressed);
  EXPECT_EQ(ui.at(300, 100), 0);
  SetCapture(window, shown);
  SetCapture(window, nullptr);
  EXPECT_FALSE(shown->state & bfPressed);
}

TEST_F(ButtonInWindow, HelpButtonsGetTheirText) {
  Button help(-2, 0, 0, 20, 20, "?", bfHelpButton, 0);
  EXPECT_EQ(HeapStringText(help.helpText), "Show a help text");
  help.SetHelpText("");
  EXPECT_EQ(help.helpText, nullptr);
}

TEST_F(ButtonInWindow, ActOnPressRepeatsOnEveryTickWhileHeld) {
  button->state |= bfActOnPress;
  EXPECT_TRUE(Send(Mouse(120, 110, mbLeft)));
  EXPECT_EQ(Posted().size(), 1u);
  hullcat::ui.forceMouseEvent = false;
  EXPECT_FALSE(Send(Tick(), 0));
  EXPECT_FALSE(hullcat::ui.forceMouseEvent);
  EXPECT_FALSE(Send(Tick(), 1));
  EXPECT_TRUE(hullcat::ui.forceMouseEvent);  // the next raw read reports the held button again
  EXPECT_TRUE(Send(Mouse(120, 110, mbLeft)));
  EXPECT_EQ(Posted().size(), 1u);
  EXPECT_TRUE(Send(Mouse(120, 110, 0)));  // the release only ends the press
  EXPECT_TRUE(Posted().empty());
  EXPECT_FALSE(Pressed());
}

TEST_F(ButtonInWindow, AnswersTheAnchorQueryAndStaysPressedUntilThePopupCloses) {
  int16_t reply[2] = {0, 0};
  SendAnchorQuery(window, 7, reply);
  EXPECT_EQ(reply[0], 126);  // y: under the bottom edge
  EXPECT_EQ(reply[1], 180);  // x: the right edge
  EXPECT_TRUE(Pressed());
  int16_t untouched[2] = {5, 6};
  SendAnchorQuery(window, 8, untouched);
  EXPECT_EQ(untouched[0], 5);
  Event closed;
  closed.kind = evCommand;
  closed.code = cmPopupClosed;
  closed.arg = 7;
  EXPECT_FALSE(Send(closed));
  EXPECT_FALSE(Pressed());
}

TEST_F(ButtonInWindow, KeyTableTurnsKeysIntoCommands) {
  static const KeyCommand kKeys[] = {{'Q', 11}, {kbF1, cmHelp}, {0, 0}};
  auto* keys = new KeyTable(kKeys);
  Insert(window, keys);
  Insert(window, new KeyTable());
  struct Case {
    int16_t key;
    const char* posted;
  };
  const Case cases[] = {
      {'q', "11/0/-1"},   {'Q', "11/0/-1"},     {kbF1, "-2/0/-1"},
      {kbEsc, "-4/0/-1"}, {kbEnter, "-3/0/-1"}, {'x', ""},
  };
  for (const Case& c : cases) {
    Send(Key(c.key));
    const std::vector<std::string> posted = Posted();
    EXPECT_EQ(posted.empty() ? "" : posted[0], c.posted) << c.key;
  }
  hullcat::ui.prefixArg = 9;
  Send(Key('q'));
  EXPECT_EQ(Posted(), (std::vector<std::string>{"11/0/9"}));
  EXPECT_EQ(window->captured, keys);
}

}  // namespace
}  // namespace hullcat
