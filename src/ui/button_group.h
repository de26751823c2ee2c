// A group of buttons of which one carries the mark: the button whose id equals
// `value` (radio behaviour).
#pragma once

#include <cstdint>

#include "ui/group.h"

namespace hullcat {

// The mark bit of a chosen button.
constexpr uint16_t sfMarked = 0x2000;

class ButtonGroup : public Group {
 public:
  using Group::Group;

  // Moves the mark to the button with this id (nothing for an unknown id).
  void SetValue(int16_t newValue) { SwitchMark(this, value, newValue, sfMarked); }

  int16_t value = 0;
};

}  // namespace hullcat
