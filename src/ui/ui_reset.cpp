/*
 * Clears the queue, then the input state, then the window stack.
 */
#include "ui/ui_reset.h"

#include "ui/event_queue.h"
#include "ui/input_state.h"
#include "ui/window_stack.h"

namespace hullcat {

void ResetUserInterface() {
  ClearEventQueue();
  ClearInputState();
  ClearWindowStack();
}

}  // namespace hullcat
