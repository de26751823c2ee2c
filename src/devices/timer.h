// The timer service: while graphics are active the system timer runs 256 times
// faster. The host has no timer interrupt to reprogram, so the service keeps the
// hooked state and the divisor only; nothing in the program reads the fast count.
#pragma once

#include <cstdint>

namespace hullcat {

extern uint32_t timerTicks;
// Built-in setting: never speed up the timer.
extern bool fastTimerOff;

void StartTimer();
// Does nothing when the timer is not hooked.
void StopTimer();
void SetTimerDivisor(uint16_t divisor);

// Back to the state at program start (enabled, not hooked, the built-in setting
// off); for tests.
void ResetTimerService();

bool TimerHooked();
uint16_t TimerDivisor();

}  // namespace hullcat
