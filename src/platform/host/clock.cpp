/*
 * Takes the tick count from the host's monotonic clock or from a plain counter, as one flag
 * decides on each call. The flag, the counter and the idle hook are globals without locking.
 * Switching clocks leaves the counter alone, so virtual time resumes where it stopped.
 */
#include "platform/host/clock.h"

#include <time.h>

#include <cmath>

namespace hullcat::platform {

namespace {

bool virtualClock = false;
uint32_t virtualTicks = 0;
IdleHook idleHook = nullptr;

double MonotonicSeconds() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

}  // namespace

uint32_t BiosTicks() {
  if (virtualClock) return virtualTicks;
  // The step through 64 bits makes a count beyond 32 bits wrap instead of being an undefined
  // conversion.
  return static_cast<uint32_t>(static_cast<uint64_t>(MonotonicSeconds() * kTicksPerSecond));
}

void IdleUntilNextTick() {
  if (virtualClock) {
    if (idleHook != nullptr) idleHook();
    ++virtualTicks;
    return;
  }
  uint32_t start = BiosTicks();
  while (BiosTicks() == start) {
    if (idleHook != nullptr) idleHook();
    timespec pause{0, 5 * 1000 * 1000};
    nanosleep(&pause, nullptr);
  }
}

uint32_t MicrosUntilNextTick() {
  if (virtualClock) return 0;
  const double now = MonotonicSeconds();
  // At now = 1.0 s, 18.2 ticks have passed; tick 19 falls at 1.043583 s, giving 43583.
  const double next = (std::floor(now * kTicksPerSecond) + 1.0) / kTicksPerSecond;
  const double micros = std::ceil((next - now) * 1e6);
  return micros < 1.0 ? 1 : static_cast<uint32_t>(micros);
}

void AdvanceVirtualClock() {
  if (virtualClock) ++virtualTicks;
}

void UseVirtualClock(bool on) {
  virtualClock = on;
}
bool VirtualClockInUse() {
  return virtualClock;
}
void SetIdleHook(IdleHook hook) {
  idleHook = hook;
}
void RunIdleHook() {
  if (idleHook != nullptr) idleHook();
}

}  // namespace hullcat::platform
