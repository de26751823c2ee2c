// The colours of the rows of the screens' lists: the row under the cursor white on
// black, the others black on the list's grey.
#pragma once

#include <cstdint>

namespace hullcat {

constexpr uint8_t kCurrentRowText = 15;
constexpr uint8_t kCurrentRowBack = 0;
constexpr uint8_t kRowText = 0;
constexpr uint8_t kRowBack = 2;

}  // namespace hullcat
