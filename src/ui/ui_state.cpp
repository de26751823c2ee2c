#include "ui/ui_state.h"

#include "ui/dialogs/choice_list.h"
#include "ui/event_queue.h"
#include "ui/input_state.h"
#include "ui/window_stack.h"

namespace hullcat {

void ResetUiState() {
  ClearPendingChoices();
  ClearEventQueue();
  ClearInputState();
  ClearWindowStack();
}

}  // namespace hullcat
