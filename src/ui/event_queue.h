// The event queue: five events, first in, first out. Views post commands into it;
// the raw reader hands queued events out before it looks at the devices.
#pragma once

#include <cstdint>

#include "ui/event.h"

namespace hullcat {

constexpr int kEventQueueCapacity = 5;

// Appends a copy; with five events already queued the event is dropped.
void PutEvent(const Event& event);
// PutEvent of {command, arg, extra 0}.
void PostCommand(int16_t command, int16_t arg);
// Removes the first event into `event`; false when the queue is empty.
bool TakeQueuedEvent(Event& event);
int QueuedEventCount();
void ClearEventQueue();

}  // namespace hullcat
