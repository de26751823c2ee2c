// The BIOS tick counter (about 18.2 ticks a second) and the program's idle wait.
//
// With a real clock the ticks come from a monotonic clock. With the virtual clock
// (the headless back end) time stands still until the program waits: each
// IdleUntilNextTick advances it by one tick, so tests never sleep.
#pragma once

#include <cstdint>

namespace hullcat::platform {

constexpr double kTicksPerSecond = 1193182.0 / 65536.0;

uint32_t BiosTicks();

// Waits until the tick counter has moved on (a real wait with the real clock; one
// tick forward with the virtual clock). Back ends may also handle their window here.
void IdleUntilNextTick();

// With the real clock: the time until the tick counter moves on, in microseconds
// (at least 1). With the virtual clock: 0.
uint32_t MicrosUntilNextTick();
// The virtual clock moves on by one tick (nothing with the real clock).
void AdvanceVirtualClock();

void UseVirtualClock(bool on);
bool VirtualClockInUse();

// Something the back end does while the program idles (pump window events, present
// a frame); nullptr for none.
using IdleHook = void (*)();
void SetIdleHook(IdleHook hook);
// Runs the idle hook, if one is set.
void RunIdleHook();

}  // namespace hullcat::platform
