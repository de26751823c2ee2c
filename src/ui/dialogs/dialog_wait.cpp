/*
 * Polls for events until one decides the dialog, ignoring the rest; OK and Cancel commands and the
 * raw keys lead to the same two results.
 */
#include "ui/dialogs/dialog_wait.h"

#include "ui/event.h"
#include "ui/get_event.h"

namespace hullcat {

bool WaitForOkOrCancel(bool spaceConfirms) {
  for (;;) {
    Event event;
    GetEvent(gfKeys, event);
    if (event.kind == evCommand) {
      if (event.code == cmOk) return true;
      if (event.code == cmCancel) return false;
    } else if (event.kind == evKey) {
      if (event.code == kbEnter || (spaceConfirms && event.code == kbSpace)) return true;
      if (event.code == kbEsc) return false;
    }
  }
}

}  // namespace hullcat
