/*
 * Checks that waiting for input moves the virtual clock on by one BIOS tick when nothing came, and
 * leaves it alone when the idle step brought a key, motion or a quit request. The table test sets
 * brings, the wait runs HostIdleStep through the idle hook, and the change in BiosTicks is
 * compared. Keyboard, mouse, quit request, clock and hook are global state shared by the cases.
 */
#include "platform/input/input_wait.h"

#include <gtest/gtest.h>

#include "platform/host/clock.h"
#include "platform/host/quit_request.h"
#include "platform/input/keyboard_buffer.h"
#include "platform/input/mouse_state.h"

namespace hullcat::platform {
namespace {

// What the host brings during the idle step.
enum class Brings { kNothing, kKey, kMotion, kEndRequest };
Brings brings = Brings::kNothing;

void HostIdleStep() {
  switch (brings) {
    case Brings::kNothing:
      break;
    case Brings::kKey:
      StoreKeystroke(0x1E61);
      break;
    case Brings::kMotion:
      MouseMoved(3, 0);
      break;
    case Brings::kEndRequest:
      RequestQuit();
      break;
  }
}

class InputWaitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearKeyboardBuffer();
    ResetMouseHardware();
    ClearQuitRequest();
    UseVirtualClock(true);
    SetIdleHook(HostIdleStep);
  }
  void TearDown() override {
    SetIdleHook(nullptr);
    UseVirtualClock(false);
    SetUp();
    UseVirtualClock(false);
  }
};

TEST_F(InputWaitTest, TheVirtualClockMovesOnUnlessTheIdleStepBroughtInput) {
  struct Case {
    const char* name;
    Brings brings;
    bool mouseUnreadBefore;
    uint32_t ticks;
  };
  const Case cases[] = {
      {"nothing happens", Brings::kNothing, false, 1},
      {"a key comes", Brings::kKey, false, 0},
      {"the mouse moves", Brings::kMotion, false, 0},
      {"the program is asked to end", Brings::kEndRequest, false, 0},
      // A loop that reads only keys must not stand still on a mouse it never reads.
      {"motion left unread from before", Brings::kNothing, true, 1},
  };
  for (const Case& c : cases) {
    // The framework runs SetUp once per test, not per case; without this call the key stored by
    // the second case would still be unread in the third.
    SetUp();
    if (c.mouseUnreadBefore) MouseMoved(5, 5);
    brings = c.brings;
    const uint32_t before = BiosTicks();
    IdleUntilInputOrTick();
    EXPECT_EQ(BiosTicks() - before, c.ticks) << c.name;
  }
  // SetUp does not touch brings, so it is put back by hand.
  brings = Brings::kNothing;
}

}  // namespace
}  // namespace hullcat::platform
