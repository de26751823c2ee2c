/*
 * Passes digits 1 to 9 to StartPrefix after taking the capture, and leaves 0 and other keys
 * unhandled.
 */
#include "ui/widgets/digit_trigger.h"

#include "ui/group.h"
#include "ui/prefix_window.h"

namespace hullcat {

bool DigitTrigger::HandleEvent(const Event& event, int pass) {
  if (pass != 1 || event.kind != evKey) return false;
  const int16_t digit = DigitValue(event.code);
  if (digit < 1 || digit > 9) return false;
  SetCapture(owner, this);
  StartPrefix(digit);
  return true;
}

}  // namespace hullcat
