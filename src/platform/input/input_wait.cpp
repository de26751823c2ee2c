/*
 * Runs one idle step: the mouse count is noted, the hook runs, and what it brought decides between
 * returning, moving the virtual clock and waiting.
 */
#include "platform/input/input_wait.h"

#include <time.h>

#include "platform/host/clock.h"
#include "platform/host/quit_request.h"
#include "platform/input/keyboard_buffer.h"
#include "platform/input/mouse_state.h"

namespace hullcat::platform {

namespace {

HostEventWait hostEventWait = nullptr;

void Sleep(uint32_t micros) {
  // 1500000 gives 1 s and 500000000 ns; the nanosecond part has to stay below one second.
  timespec pause{static_cast<time_t>(micros / 1000000), static_cast<long>(micros % 1000000) * 1000};
  // A signal (a request to end) cuts the sleep short, which is what it should do.
  nanosleep(&pause, nullptr);
}

}  // namespace

void IdleUntilInputOrTick() {
  const uint32_t mouseBefore = MouseInputCount();
  RunIdleHook();
  if (KeystrokeWaiting() || QuitRequested()) return;
  // The count alone is not enough: moves of +3 and -3 raise it yet leave nothing to read.
  if (MouseInputCount() != mouseBefore && MouseInputPending()) return;
  if (VirtualClockInUse()) {
    AdvanceVirtualClock();
    return;
  }
  const uint32_t timeout = MicrosUntilNextTick();
  if (hostEventWait != nullptr) {
    hostEventWait(timeout);
  } else {
    Sleep(timeout);
  }
}

void SetHostEventWait(HostEventWait wait) {
  hostEventWait = wait;
}

}  // namespace hullcat::platform
