// Events as the event reader makes them, for the tests that hand them to views.
#pragma once

#include <cstdint>

#include "ui/event.h"

namespace hullcat::test {

// A mouse event at (x, y) with the given button set.
inline Event Mouse(int x, int y, int buttons) {
  Event e;
  e.kind = evMouse;
  e.code = static_cast<int16_t>(y);
  e.arg = static_cast<int16_t>(x);
  e.extra = static_cast<int16_t>(buttons);
  return e;
}

// A key event with the key's code.
inline Event Key(int16_t code) {
  Event e;
  e.kind = evKey;
  e.code = code;
  return e;
}

}  // namespace hullcat::test
