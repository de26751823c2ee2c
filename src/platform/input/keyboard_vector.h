// The keyboard interrupt vector: a hook that sees every key before the program's
// keyboard buffer does. The back ends call the installed hook for each key press
// they turn into a BIOS key code.
#pragma once

#include <cstdint>

namespace hullcat::platform {

// The keyboard flags byte of the BIOS data area, as the back ends keep it.
uint8_t KeyboardFlags();
void SetKeyboardFlags(uint8_t flags);

// Bits of the keyboard flags byte.
constexpr uint8_t kFlagRightShift = 0x01;
constexpr uint8_t kFlagLeftShift = 0x02;
constexpr uint8_t kFlagCtrl = 0x04;
constexpr uint8_t kFlagAlt = 0x08;
constexpr uint8_t kFlagNumLock = 0x20;

// A keyboard hook gets the scan code of a key press (release codes have bit 7 set),
// and whether the keyboard sent it with the E0h prefix (the keys of the separate
// cursor block, the keypad Enter and slash), and gives the key code to store in the
// keyboard buffer, or 0 to pass the key on to the standard handling.
using KeyboardVector = uint16_t (*)(uint8_t scanCode, bool extended);

KeyboardVector GetKeyboardVector();
void SetKeyboardVector(KeyboardVector vector);

}  // namespace hullcat::platform
