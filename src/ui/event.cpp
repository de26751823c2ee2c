/*
 * Translates digit keys, plain or with Alt, into their numbers.
 */
#include "ui/event.h"

namespace hullcat {

int16_t DigitValue(int16_t key) {
  if (key >= '0' && key <= '9') return static_cast<int16_t>(key - '0');
  // Compared unsigned, because the code of Alt-9, 0x8000, is negative as int16_t.
  const auto code = static_cast<uint16_t>(key);
  if (code >= static_cast<uint16_t>(kbAlt1) && code <= static_cast<uint16_t>(kbAlt9)) {
    // Alt-1 is 0x7800, so (0x7800 - 0x7700) / 256 = 1.
    return static_cast<int16_t>((code - 0x7700) / 256);
  }
  if (key == kbAlt0) return 0;
  return -1;
}

}  // namespace hullcat
