// The "Wait..." box screens show during a long operation: a small panel in the
// middle of the screen, opened with drawing before and closed after.
#pragma once

#include "ui/window.h"

namespace hullcat {

class WaitWindow : public Window {
 public:
  WaitWindow();
  void Draw() override;
};

}  // namespace hullcat
