#include "devices/timer.h"

#include "util/program_settings.h"

namespace hullcat {

TimerState timer;

namespace {

constexpr uint16_t kFastDivisor = 256;
// The normal rate the timer is set back to: the divisor 65535, the largest a 16-bit
// count holds (about 18.2 ticks a second).
constexpr uint16_t kNormalDivisor = 65535;

}  // namespace

void StartTimer() {
  if (settings.optWindows || timer.fastTimerOff) timer.timerEnabled = false;
  if (!timer.timerEnabled || timer.hooked) return;
  timer.hooked = true;
  SetTimerDivisor(kFastDivisor);
}

void StopTimer() {
  if (!timer.hooked) return;
  SetTimerDivisor(kNormalDivisor);
  timer.hooked = false;
}

void SetTimerDivisor(uint16_t newDivisor) {
  timer.divisor = newDivisor;
}

void ResetTimerService() {
  timer = {};
}

bool TimerHooked() {
  return timer.hooked;
}
uint16_t TimerDivisor() {
  return timer.divisor;
}

}  // namespace hullcat
