/*
 * Translates SDL keyboard input into HostKey values and the bits of a keyboard flags byte. A
 * letter's key is computed from its distance to A, while other keys are found by a linear search
 * of a constant table. The modifier state is merged into a flags byte the caller passes in.
 * Neither function keeps state between calls, so they can be called in any order.
 */
#include "platform/sdl/sdl_keys.h"

#include <array>

#include "platform/input/keyboard_vector.h"

namespace hullcat::platform {

namespace {

struct ScancodeKey {
  SDL_Scancode scancode;
  HostKey key;
};

// Several scan codes may give the same key: RETURN2 is kEnter like RETURN, and the keypad's comma
// and decimal are both kPadPeriod. A second row for the same scan code would never be reached,
// because the search stops at the first match. Keep the array size equal to the number of rows:
// too small does not compile, and too large leaves zeroed rows that would match
// SDL_SCANCODE_UNKNOWN, which is 0.
constexpr std::array<ScancodeKey, 70> kScancodeKeys = {{
    {SDL_SCANCODE_0, HostKey::kDigit0},
    {SDL_SCANCODE_1, HostKey::kDigit1},
    {SDL_SCANCODE_2, HostKey::kDigit2},
    {SDL_SCANCODE_3, HostKey::kDigit3},
    {SDL_SCANCODE_4, HostKey::kDigit4},
    {SDL_SCANCODE_5, HostKey::kDigit5},
    {SDL_SCANCODE_6, HostKey::kDigit6},
    {SDL_SCANCODE_7, HostKey::kDigit7},
    {SDL_SCANCODE_8, HostKey::kDigit8},
    {SDL_SCANCODE_9, HostKey::kDigit9},
    {SDL_SCANCODE_MINUS, HostKey::kMinus},
    {SDL_SCANCODE_EQUALS, HostKey::kEquals},
    {SDL_SCANCODE_LEFTBRACKET, HostKey::kLeftBracket},
    {SDL_SCANCODE_RIGHTBRACKET, HostKey::kRightBracket},
    {SDL_SCANCODE_SEMICOLON, HostKey::kSemicolon},
    {SDL_SCANCODE_APOSTROPHE, HostKey::kApostrophe},
    {SDL_SCANCODE_GRAVE, HostKey::kGrave},
    {SDL_SCANCODE_BACKSLASH, HostKey::kBackslash},
    {SDL_SCANCODE_NONUSBACKSLASH, HostKey::kNonUsBackslash},
    {SDL_SCANCODE_COMMA, HostKey::kComma},
    {SDL_SCANCODE_PERIOD, HostKey::kPeriod},
    {SDL_SCANCODE_SLASH, HostKey::kSlash},
    {SDL_SCANCODE_RETURN, HostKey::kEnter},
    {SDL_SCANCODE_ESCAPE, HostKey::kEscape},
    {SDL_SCANCODE_BACKSPACE, HostKey::kBackspace},
    {SDL_SCANCODE_TAB, HostKey::kTab},
    {SDL_SCANCODE_SPACE, HostKey::kSpace},
    {SDL_SCANCODE_F1, HostKey::kF1},
    {SDL_SCANCODE_F2, HostKey::kF2},
    {SDL_SCANCODE_F3, HostKey::kF3},
    {SDL_SCANCODE_F4, HostKey::kF4},
    {SDL_SCANCODE_F5, HostKey::kF5},
    {SDL_SCANCODE_F6, HostKey::kF6},
    {SDL_SCANCODE_F7, HostKey::kF7},
    {SDL_SCANCODE_F8, HostKey::kF8},
    {SDL_SCANCODE_F9, HostKey::kF9},
    {SDL_SCANCODE_F10, HostKey::kF10},
    {SDL_SCANCODE_F11, HostKey::kF11},
    {SDL_SCANCODE_F12, HostKey::kF12},
    {SDL_SCANCODE_HOME, HostKey::kHome},
    {SDL_SCANCODE_UP, HostKey::kUp},
    {SDL_SCANCODE_PAGEUP, HostKey::kPageUp},
    {SDL_SCANCODE_LEFT, HostKey::kLeft},
    {SDL_SCANCODE_RIGHT, HostKey::kRight},
    {SDL_SCANCODE_END, HostKey::kEnd},
    {SDL_SCANCODE_DOWN, HostKey::kDown},
    {SDL_SCANCODE_PAGEDOWN, HostKey::kPageDown},
    {SDL_SCANCODE_INSERT, HostKey::kInsert},
    {SDL_SCANCODE_DELETE, HostKey::kDelete},
    {SDL_SCANCODE_KP_0, HostKey::kPad0},
    {SDL_SCANCODE_KP_1, HostKey::kPad1},
    {SDL_SCANCODE_KP_2, HostKey::kPad2},
    {SDL_SCANCODE_KP_3, HostKey::kPad3},
    {SDL_SCANCODE_KP_4, HostKey::kPad4},
    {SDL_SCANCODE_KP_5, HostKey::kPad5},
    {SDL_SCANCODE_KP_6, HostKey::kPad6},
    {SDL_SCANCODE_KP_7, HostKey::kPad7},
    {SDL_SCANCODE_KP_8, HostKey::kPad8},
    {SDL_SCANCODE_KP_9, HostKey::kPad9},
    {SDL_SCANCODE_KP_PERIOD, HostKey::kPadPeriod},
    {SDL_SCANCODE_KP_PLUS, HostKey::kPadPlus},
    {SDL_SCANCODE_KP_MINUS, HostKey::kPadMinus},
    {SDL_SCANCODE_KP_MULTIPLY, HostKey::kPadMultiply},
    {SDL_SCANCODE_KP_DIVIDE, HostKey::kPadDivide},
    {SDL_SCANCODE_KP_ENTER, HostKey::kPadEnter},
    {SDL_SCANCODE_RETURN2, HostKey::kEnter},
    {SDL_SCANCODE_KP_EQUALS, HostKey::kEquals},
    {SDL_SCANCODE_KP_COMMA, HostKey::kPadPeriod},
    {SDL_SCANCODE_KP_DECIMAL, HostKey::kPadPeriod},
    {SDL_SCANCODE_KP_TAB, HostKey::kTab},
}};

// The bits KeyboardFlagsFromSdl rebuilds on each call. A flag tested there but left out here would
// stay set after its key is released.
constexpr uint8_t kFlagsFromSdl =
    kFlagRightShift | kFlagLeftShift | kFlagCtrl | kFlagAlt | kFlagNumLock | kFlagCapsLock;

}  // namespace

std::optional<HostKey> HostKeyFromSdl(SDL_Scancode scancode) {
  // SDL numbers A to Z without gaps, and HostKey must do the same from kA on. SDL_SCANCODE_C is 2
  // above SDL_SCANCODE_A, so it gives kA + 2.
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
    return static_cast<HostKey>(static_cast<int>(HostKey::kA) + (scancode - SDL_SCANCODE_A));
  }
  for (const ScancodeKey& entry : kScancodeKeys) {
    if (entry.scancode == scancode) return entry.key;
  }
  return std::nullopt;
}

uint8_t KeyboardFlagsFromSdl(uint16_t modifiers, uint8_t flags) {
  // Clearing comes first so that a released key loses its bit, since the lines below can only set
  // bits.
  uint8_t result = flags & static_cast<uint8_t>(~kFlagsFromSdl);
  if (modifiers & KMOD_RSHIFT) result |= kFlagRightShift;
  if (modifiers & KMOD_LSHIFT) result |= kFlagLeftShift;
  // KMOD_CTRL and KMOD_ALT each cover the left and the right key, so either side sets the flag.
  // The shifts have a flag per side.
  if (modifiers & KMOD_CTRL) result |= kFlagCtrl;
  if (modifiers & KMOD_ALT) result |= kFlagAlt;
  // For the locks SDL reports whether the lock is on, not whether its key is held down.
  if (modifiers & KMOD_NUM) result |= kFlagNumLock;
  if (modifiers & KMOD_CAPS) result |= kFlagCapsLock;
  return result;
}

}  // namespace hullcat::platform
