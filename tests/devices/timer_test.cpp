#include "devices/timer.h"

#include <gtest/gtest.h>

#include "support/fresh_state.h"
#include "util/program_settings.h"

namespace hullcat {
namespace {

class TimerTest : public test::FreshStateTest {};

TEST_F(TimerTest, WindowsOrTheBuiltInSettingKeepTheTimerSlowForGood) {
  for (bool windows : {true, false}) {
    SetUp();
    settings.optWindows = windows;
    timer.fastTimerOff = !windows;
    StartTimer();
    EXPECT_FALSE(TimerHooked()) << windows;
    // The service stays off even once the reason is gone.
    settings.optWindows = timer.fastTimerOff = false;
    StartTimer();
    EXPECT_FALSE(TimerHooked()) << windows;
  }
}

}  // namespace
}  // namespace hullcat
