/*
 * Translates keypad keys pressed with Shift or Alt while Num Lock is off and hands other keys to
 * the saved keyboard vector. That vector must be stored in shell.savedKeyboardVector before
 * InstallKeypadHook replaces it, which InstallExitHandler does.
 */
#include "shell/keypad_hook.h"

#include "platform/input/keyboard_vector.h"
#include "shell/browse_state.h"
#include "shell/exit_handler.h"

namespace hullcat {

namespace {

constexpr uint8_t kFlagsThatShiftTheKeypad =
    platform::kFlagRightShift | platform::kFlagLeftShift | platform::kFlagAlt;
constexpr uint8_t kFirstKeypadScan = 0x47;  // Home
constexpr uint8_t kLastKeypadScan = 0x53;   // Del
constexpr uint8_t kKeypadMinusScan = 0x4A;
constexpr uint8_t kKeypadPlusScan = 0x4E;
constexpr uint8_t kAltCursorOffset = 0x50;

// Without a saved vector the key yields 0.
uint16_t Chain(uint8_t scanCode, bool extended) {
  return shell.savedKeyboardVector != nullptr ? shell.savedKeyboardVector(scanCode, extended) : 0;
}

}  // namespace

uint16_t KeypadHook(uint8_t scanCode, bool extended) {
  const uint8_t flags = platform::KeyboardFlags();
  if ((flags & platform::kFlagNumLock) != 0 || (flags & kFlagsThatShiftTheKeypad) == 0) {
    return Chain(scanCode, extended);
  }
  // Releases have bit 7 set and so lie above the keypad's codes.
  if (extended || scanCode < kFirstKeypadScan || scanCode > kLastKeypadScan ||
      scanCode == kKeypadMinusScan || scanCode == kKeypadPlusScan) {
    return Chain(scanCode, extended);
  }
  uint8_t scan = scanCode;
  // Up is 48h, so Alt makes it 98h and the result 9800h; with Shift alone it stays 4800h.
  if ((flags & platform::kFlagAlt) != 0) scan = static_cast<uint8_t>(scan + kAltCursorOffset);
  // The scan code goes in the high byte; the zero low byte means no character.
  return static_cast<uint16_t>(scan << 8);
}

void InstallKeypadHook() {
  platform::SetKeyboardVector(KeypadHook);
}

}  // namespace hullcat
