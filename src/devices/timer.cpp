#include "devices/timer.h"

#include "util/program_settings.h"

namespace hullcat {

uint32_t timerTicks = 0;
bool fastTimerOff = false;

namespace {

bool timerEnabled = true;
bool hooked = false;
uint16_t divisor = 0;

constexpr uint16_t kFastDivisor = 256;
// The normal rate the timer is set back to: the divisor 65535, the largest a 16-bit
// count holds (about 18.2 ticks a second).
constexpr uint16_t kNormalDivisor = 65535;

}  // namespace

void StartTimer() {
  if (optWindows || fastTimerOff) timerEnabled = false;
  if (!timerEnabled || hooked) return;
  hooked = true;
  SetTimerDivisor(kFastDivisor);
}

void StopTimer() {
  if (!hooked) return;
  SetTimerDivisor(kNormalDivisor);
  hooked = false;
}

void SetTimerDivisor(uint16_t newDivisor) {
  divisor = newDivisor;
}

void ResetTimerService() {
  fastTimerOff = false;
  timerEnabled = true;
  hooked = false;
  divisor = 0;
}

bool TimerHooked() {
  return hooked;
}
uint16_t TimerDivisor() {
  return divisor;
}

}  // namespace hullcat
