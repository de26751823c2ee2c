/*
 * Turns BIOS keystrokes, with a scan code in the high byte and a character in the low one, into
 * the program's key codes, and passes on the flags and ticks. ReadKeyMapped builds on ReadKey and
 * looks at the flags only after the key has been taken, so Ctrl counts as held at that moment.
 */
#include "devices/keyboard.h"

#include "platform/host/clock.h"
#include "platform/host/quit_request.h"
#include "platform/input/input_wait.h"
#include "platform/input/keyboard_buffer.h"
#include "platform/input/keyboard_vector.h"

namespace hullcat {

namespace {

constexpr uint16_t kKeyEsc = 27;
constexpr uint16_t kKeyAltSpace = 0x0200;
constexpr uint8_t kCursorBlockCharacter = 0xE0;
constexpr uint8_t kSpace = 0x20;

constexpr uint16_t kKeyBackspace = 8;
constexpr uint16_t kKeyTab = 9;
constexpr uint16_t kKeyEnter = 13;
constexpr uint16_t kKeyCtrlH = 0xEE00;
constexpr uint16_t kKeyCtrlM = 0xEF00;
constexpr uint16_t kKeyCtrlI = 0xF000;

}  // namespace

uint16_t ReadKey() {
  if (!platform::KeystrokeWaiting() && !platform::QuitRequested()) {
    platform::IdleUntilInputOrTick();
  }
  // Asked again after the wait, because the request to end may arrive during it.
  if (platform::QuitRequested()) return kKeyEsc;
  if (!platform::KeystrokeWaiting()) return 0;
  const uint16_t keystroke = platform::ReadKeystroke();
  const auto scan = static_cast<uint8_t>(keystroke >> 8);
  const auto character = static_cast<uint8_t>(keystroke & 0xFF);
  if (character == kSpace && (ShiftState() & kShiftAlt) != 0) return kKeyAltSpace;
  // A cursor key arriving as 48E0h gives 4800h; E0h with scan code 0 is a real character and falls
  // through to give 224.
  if (character == kCursorBlockCharacter && scan != 0) return static_cast<uint16_t>(scan << 8);
  if (character != 0) return character;
  return static_cast<uint16_t>(scan << 8);
}

uint16_t ReadKeyMapped() {
  const uint16_t key = ReadKey();
  if ((ShiftState() & kShiftCtrl) == 0) return key;
  switch (key) {
    case kKeyTab:
      return kKeyCtrlI;
    case kKeyEnter:
      return kKeyCtrlM;
    case kKeyBackspace:
      return kKeyCtrlH;
    default:
      return key;
  }
}

uint8_t ShiftState() {
  return platform::KeyboardFlags();
}

uint32_t BiosTicks() {
  return platform::BiosTicks();
}

}  // namespace hullcat
