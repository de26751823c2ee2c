/*
 * Holds pending events in a fixed array, first in, first out, with the oldest at index 0.
 */
#include "ui/event_queue.h"

namespace hullcat {

namespace {

Event queue[kEventQueueCapacity];
int queueCount = 0;

}  // namespace

void PutEvent(const Event& event) {
  // When the queue is full the new event is dropped without notice; those already waiting stay.
  if (queueCount >= kEventQueueCapacity) return;
  queue[queueCount++] = event;
}

void PostCommand(int16_t command, int16_t arg) {
  Event event;
  event.kind = evCommand;
  event.code = command;
  event.arg = arg;
  PutEvent(event);
}

bool TakeQueuedEvent(Event& event) {
  if (queueCount == 0) return false;
  event = queue[0];
  // Moving the rest down keeps their order and the oldest in front.
  for (int i = 1; i < queueCount; ++i)
    queue[i - 1] = queue[i];
  --queueCount;
  return true;
}

int QueuedEventCount() {
  return queueCount;
}

void ClearEventQueue() {
  queueCount = 0;
}

}  // namespace hullcat
