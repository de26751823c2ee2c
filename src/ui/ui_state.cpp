/*
 * Defines the shared `ui` and resets it, with choices and queue cleared first.
 */
#include "ui/ui_state.h"

#include "ui/dialogs/choice_list.h"
#include "ui/event_queue.h"

namespace hullcat {

UiState ui;

void ResetUiState() {
  ClearPendingChoices();
  ClearEventQueue();
  ui = {};
}

}  // namespace hullcat
