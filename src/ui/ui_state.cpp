#include "ui/ui_state.h"

#include "ui/event_queue.h"
#include "ui/input_state.h"
#include "ui/window_stack.h"

namespace hullcat {

void ResetUiState() {
  ClearEventQueue();
  ClearInputState();
  ClearWindowStack();
}

}  // namespace hullcat
