// The program's built-in settings: the bits of the 32-bit option word
// (settings.optionBits, program_settings.h). They are fixed values: no file or option
// of the program changes them. The word is a variable only so that tests can
// exercise the paths the other values take.
#pragma once

#include <cstdint>

namespace hullcat {

constexpr uint32_t kOptionNoThousandsSeparators = 0x00000800;
constexpr uint32_t kOptionNoVbePalette = 0x01000000;
constexpr uint32_t kOptionPopupBit = 0x00000080;
constexpr uint32_t kDefaultOptionBits = 0x00800043;

}  // namespace hullcat
