// The wait of a program that polls its input and finds none. First the host's
// idle step runs (the display takes the host's events and presents a changed
// frame); then, unless that brought input, the wait lasts until the next host event
// or the next timer tick, whichever comes first, so that an idle program costs the
// machine next to nothing. With the virtual clock nothing sleeps: the clock moves
// on one tick.
//
// Mouse input cuts the wait short only when it came in during this idle step: a
// loop that reads only the keyboard must not spin (or, on the virtual clock, stand
// still) on a mouse it never reads.
#pragma once

#include <cstdint>

namespace hullcat::platform {

void IdleUntilInputOrTick();

// How the display waits for the host's next event, at most `timeoutUs`
// microseconds, handling what arrives; nullptr: a plain sleep.
using HostEventWait = void (*)(uint32_t timeoutUs);
void SetHostEventWait(HostEventWait wait);

}  // namespace hullcat::platform
