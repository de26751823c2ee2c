// The event record's helpers, the five-entry queue and the input state.
#include <gtest/gtest.h>

#include "devices/mouse_driver.h"
#include "support/ui_screen.h"
#include "ui/event.h"
#include "ui/event_queue.h"
#include "ui/input_state.h"
#include "ui/ui_state.h"

namespace hullcat {
namespace {

// Either form of a digit key maps to its value, and any other key gives -1, including plain key
// code 0.
TEST(DigitValue, DigitsAndAltDigits) {
  struct Case {
    uint16_t key;
    int16_t value;
  };
  // The misses sit right beside the hits: '/' and ':' border the ASCII digits, while 0x7700 and
  // 0x8200 border the Alt digits. In that range 0x7800 is 1 and each step of 0x100 adds one up to
  // 0x8000 for 9; 0x8100 then stands for 0.
  const Case cases[] = {
      {'0', 0},  {'7', 7},  {'9', 9},  {0x7800, 1},  {0x7C00, 5},  {0x8000, 9},  {0x8100, 0},
      {'a', -1}, {'/', -1}, {':', -1}, {0x7700, -1}, {0x8200, -1}, {0x4800, -1}, {0, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DigitValue(static_cast<int16_t>(c.key)), c.value) << std::hex << c.key;
}

class EventQueue : public ::testing::Test {
 protected:
  test::UiScreen ui;
};

TEST_F(EventQueue, FirstInFirstOutAndTheSixthEventIsLost) {
  // Each argument is ten times its code, so a swapped order or a mixed-up pair would show.
  for (int16_t i = 1; i <= 6; ++i)
    PostCommand(i, static_cast<int16_t>(10 * i));
  EXPECT_EQ(QueuedEventCount(), kEventQueueCapacity);
  Event event;
  for (int16_t i = 1; i <= 5; ++i) {
    ASSERT_TRUE(TakeQueuedEvent(event));
    EXPECT_EQ(event.kind, evCommand);
    EXPECT_EQ(event.code, i);
    EXPECT_EQ(event.arg, 10 * i);
    EXPECT_EQ(event.extra, 0);
  }
  // The sixth event was dropped on posting and did not push out the oldest.
  EXPECT_FALSE(TakeQueuedEvent(event));
}

TEST_F(EventQueue, PrefixArgumentIsTakenOnce) {
  hullcat::ui.prefixArg = 25;
  EXPECT_EQ(TakePrefixArg(), 25);
  // The first take sets the prefix back to -1, which means none.
  EXPECT_EQ(TakePrefixArg(), -1);
  hullcat::ui.prefixArg = 3;
  hullcat::ui.doubleClickCountdown = 4;
  ResetInputState();
  EXPECT_EQ(hullcat::ui.prefixArg, -1);
  EXPECT_EQ(hullcat::ui.doubleClickCountdown, 0);
}

TEST_F(EventQueue, PointerSwitchesDoNotNest) {
  // The mouse starts hidden once; each switch changes it only on a change.
  ShowPointer();
  ShowPointer();
  EXPECT_EQ(mouse.hideCount, 0);
  HidePointer();
  HidePointer();
  EXPECT_EQ(mouse.hideCount, 1);
  ShowPointer();
  EXPECT_EQ(mouse.hideCount, 0);
  HidePointer();
  // While the pointer is disabled a show request does nothing, so the hide count stays at 1.
  hullcat::ui.pointerEnabled = false;
  ShowPointer();
  EXPECT_EQ(mouse.hideCount, 1);
  EXPECT_FALSE(hullcat::ui.pointerShown);
}

}  // namespace
}  // namespace hullcat
