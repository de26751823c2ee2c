#include "platform/host/clock.h"

#include <time.h>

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

void UseVirtualClock(bool on) {
  virtualClock = on;
}
bool VirtualClockInUse() {
  return virtualClock;
}
void SetIdleHook(IdleHook hook) {
  idleHook = hook;
}

}  // namespace hullcat::platform
