// An invisible view that starts the numeric prefix argument: in pass 1 (when no
// other view wanted the key) a digit 1..9 or Alt-1..Alt-9 opens the prefix window.
#pragma once

#include "ui/view.h"

namespace hullcat {

class DigitTrigger : public View {
 public:
  DigitTrigger() : View(0, 0, 0, 0, 0) {}

  bool HandleEvent(const Event& event, int pass) override;
};

}  // namespace hullcat
