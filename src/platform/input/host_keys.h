// The keys of a PC keyboard as the back ends name them, and what the keyboard BIOS
// makes of each press: the scan code the keyboard interrupt sees and the keystroke
// (scan code in the high byte, character in the low byte) that goes into the BIOS
// keyboard buffer, depending on the Shift, Ctrl, Alt, Num Lock and Caps Lock bits
// of the keyboard flags. The keys are those of the US layout, named by position.
#pragma once

#include <cstdint>
#include <optional>

namespace hullcat::platform {

// clang-format off
enum class HostKey : uint8_t {
  kA, kB, kC, kD, kE, kF, kG, kH, kI, kJ, kK, kL, kM,
  kN, kO, kP, kQ, kR, kS, kT, kU, kV, kW, kX, kY, kZ,
  kDigit0, kDigit1, kDigit2, kDigit3, kDigit4, kDigit5, kDigit6, kDigit7, kDigit8, kDigit9,
  kMinus, kEquals, kLeftBracket, kRightBracket, kSemicolon, kApostrophe, kGrave, kBackslash,
  kComma, kPeriod, kSlash,
  // The key between the left Shift and Z of the 102-key keyboards.
  kNonUsBackslash,
  kEnter, kEscape, kBackspace, kTab, kSpace,
  kF1, kF2, kF3, kF4, kF5, kF6, kF7, kF8, kF9, kF10, kF11, kF12,
  // The separate cursor block.
  kHome, kUp, kPageUp, kLeft, kRight, kEnd, kDown, kPageDown, kInsert, kDelete,
  // The numeric keypad.
  kPad0, kPad1, kPad2, kPad3, kPad4, kPad5, kPad6, kPad7, kPad8, kPad9, kPadPeriod,
  kPadPlus, kPadMinus, kPadMultiply, kPadDivide, kPadEnter,
};
// clang-format on

constexpr int kHostKeyCount = static_cast<int>(HostKey::kPadEnter) + 1;

// Caps Lock in the keyboard flags byte (the other bits are in keyboard_vector.h).
constexpr uint8_t kFlagCapsLock = 0x40;

// The make code of the key (without the E0h prefix of the cursor block, the keypad
// Enter and the keypad slash).
uint8_t ScanCodeOf(HostKey key);
// The keyboard sends the key with the E0h prefix: the cursor block, the keypad
// Enter and the keypad slash.
bool IsExtendedKey(HostKey key);
// A key of the main block that types a character (letters, digits, signs, Space),
// as opposed to the keypad and the keys that control.
bool TypesCharacter(HostKey key);

// The keystroke the BIOS stores for a press of `key` under the keyboard `flags`;
// 0 when it stores none (Alt with a keypad digit starts a character code instead).
uint16_t BiosKeystroke(HostKey key, uint8_t flags);

// The key of the main keyboard that types the printable character `c`, and
// whether Shift is needed for it; nothing for other characters.
struct TypedKey {
  HostKey key;
  bool shift;
};
std::optional<TypedKey> KeyForCharacter(char c);

}  // namespace hullcat::platform
