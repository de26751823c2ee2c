// The wait of a program that polls its input and finds none. First the host's
// idle step runs (the display takes the host's events and presents a changed
// frame); then, unless that brought input, the wait lasts until the next host event
// or the next timer tick, whichever comes first, so that an idle program costs the
// machine next to nothing. With the virtual clock nothing sleeps: the clock moves
// on one tick.
#pragma once

#include <cstdint>

namespace hullcat::platform {

// A keystroke is waiting, the mouse has something unread, or the program has been
// asked to end.
bool InputPending();

void IdleUntilInputOrTick();

// How the display waits for the host's next event, at most `timeoutUs`
// microseconds, handling what arrives; nullptr: a plain sleep.
using HostEventWait = void (*)(uint32_t timeoutUs);
void SetHostEventWait(HostEventWait wait);

}  // namespace hullcat::platform
