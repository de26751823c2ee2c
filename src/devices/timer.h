// The timer service: while graphics are active the system timer runs 256 times
// faster. The host has no timer interrupt to reprogram, so the service keeps the
// hooked state and the divisor only.
#pragma once

#include <cstdint>

namespace hullcat {

// `timer = {}` is the state at program start: enabled, not hooked, the built-in
// setting off.
struct TimerState {
  // Built-in setting: never speed up the timer.
  bool fastTimerOff = false;
  // Off for good once Windows or the built-in setting kept the timer slow.
  bool timerEnabled = true;
  bool hooked = false;
  uint16_t divisor = 0;
};

extern TimerState timer;

void StartTimer();
// Does nothing when the timer is not hooked.
void StopTimer();
void SetTimerDivisor(uint16_t divisor);

// timer = {}; for tests.
void ResetTimerService();

bool TimerHooked();
uint16_t TimerDivisor();

}  // namespace hullcat
