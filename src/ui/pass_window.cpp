/*
 * Forwards events to `below`; without one they count as not taken.
 */
#include "ui/pass_window.h"

namespace hullcat {

bool PassWindow::HandleEvent(const Event& event, int pass) {
  return below != nullptr && below->HandleEvent(event, pass);
}

}  // namespace hullcat
