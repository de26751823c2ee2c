#include "devices/timer.h"

#include <gtest/gtest.h>

#include "support/fresh_state.h"
#include "util/program_settings.h"

namespace hullcat {
namespace {

class TimerTest : public test::FreshStateTest {};

TEST_F(TimerTest, StartingTwiceHooksOnceAndStoppingTwiceUnhooksOnce) {
  StartTimer();
  EXPECT_TRUE(TimerHooked());
  EXPECT_EQ(TimerDivisor(), 256);
  SetTimerDivisor(1000);
  StartTimer();  // already hooked: the divisor is not set again
  EXPECT_EQ(TimerDivisor(), 1000);
  StopTimer();
  EXPECT_FALSE(TimerHooked());
  EXPECT_EQ(TimerDivisor(), 65535);
  SetTimerDivisor(1000);
  StopTimer();
  EXPECT_EQ(TimerDivisor(), 1000);
}

TEST_F(TimerTest, WindowsOrTheBuiltInSettingKeepTheTimerSlowForGood) {
  for (bool windows : {true, false}) {
    SetUp();
    optWindows = windows;
    fastTimerOff = !windows;
    StartTimer();
    EXPECT_FALSE(TimerHooked()) << windows;
    // The service stays off even once the reason is gone.
    optWindows = fastTimerOff = false;
    StartTimer();
    EXPECT_FALSE(TimerHooked()) << windows;
  }
}

}  // namespace
}  // namespace hullcat
