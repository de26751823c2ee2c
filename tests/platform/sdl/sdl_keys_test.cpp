/*
 * Tests the two conversions from SDL's keyboard to the PC's: scan codes to host keys, and modifier
 * bits to the BIOS keyboard flags. Both tests pass their whole input as arguments and compare the
 * returned value, so they need no fixture.
 */
#include "platform/sdl/sdl_keys.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/input/keyboard_vector.h"

namespace hullcat::platform {
namespace {

// Keys go by their place, whatever the layout types on them (the characters come
// from the text input; see sdl_input_test.cpp).
TEST(SdlKeys, KeysGoByTheirPlace) {
  // sym records what the layout types on the key and is not passed to the conversion. The Q key
  // must give kQ whether the layout types a or @ on it. An empty key means that the press has no
  // host key, as with a modifier alone or F13.
  struct Case {
    const char* what;
    SDL_Scancode scancode;
    SDL_Keycode sym;
    std::optional<HostKey> key;
  };
  const Case cases[] = {
      {"US a", SDL_SCANCODE_A, SDLK_a, HostKey::kA},
      {"AZERTY a on the Q key", SDL_SCANCODE_Q, SDLK_a, HostKey::kQ},
      {"QWERTZ z on the Y key", SDL_SCANCODE_Y, SDLK_z, HostKey::kY},
      {"a letter key typing no letter", SDL_SCANCODE_Q, SDLK_AT, HostKey::kQ},
      {"the 102nd key", SDL_SCANCODE_NONUSBACKSLASH, SDLK_LESS, HostKey::kNonUsBackslash},
      {"AZERTY 1 key types &", SDL_SCANCODE_1, SDLK_AMPERSAND, HostKey::kDigit1},
      {"Enter", SDL_SCANCODE_RETURN, SDLK_RETURN, HostKey::kEnter},
      {"Escape", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, HostKey::kEscape},
      {"F1", SDL_SCANCODE_F1, SDLK_F1, HostKey::kF1},
      {"F12", SDL_SCANCODE_F12, SDLK_F12, HostKey::kF12},
      {"cursor up", SDL_SCANCODE_UP, SDLK_UP, HostKey::kUp},
      {"keypad 8", SDL_SCANCODE_KP_8, SDLK_KP_8, HostKey::kPad8},
      {"keypad Enter", SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, HostKey::kPadEnter},
      {"Delete", SDL_SCANCODE_DELETE, SDLK_DELETE, HostKey::kDelete},
      {"left Shift alone", SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, std::nullopt},
      {"Caps Lock alone", SDL_SCANCODE_CAPSLOCK, SDLK_CAPSLOCK, std::nullopt},
      {"a key the PC keyboard lacks", SDL_SCANCODE_F13, SDLK_F13, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HostKeyFromSdl(c.scancode), c.key) << c.what;
  }
}

TEST(SdlKeys, ModifiersBecomeTheKeyboardFlags) {
  struct Case {
    uint16_t modifiers;
    uint8_t before, after;
  };
  // Two flag bits that the modifiers passed in say nothing about. The conversion can only keep
  // them if it is given the flags from before: with no modifiers, Shift and Ctrl are dropped and
  // 0x90 remains of the old value.
  constexpr uint8_t kScrollLock = 0x10;
  constexpr uint8_t kInsert = 0x80;
  const Case cases[] = {
      {KMOD_NONE, 0, 0},
      {KMOD_LSHIFT, 0, kFlagLeftShift},
      {KMOD_RSHIFT, 0, kFlagRightShift},
      {KMOD_LCTRL, 0, kFlagCtrl},
      {KMOD_RALT, 0, kFlagAlt},
      {KMOD_NUM | KMOD_CAPS, 0, kFlagNumLock | kFlagCapsLock},
      // What SDL knows is replaced; Scroll Lock and Insert stay as they were.
      {KMOD_NONE, kFlagLeftShift | kFlagCtrl | kScrollLock | kInsert, kScrollLock | kInsert},
      {KMOD_LSHIFT | KMOD_RSHIFT, kScrollLock, kScrollLock | kFlagLeftShift | kFlagRightShift},
  };
  for (const Case& c : cases) {
    // The braces turn the flags into an int, since a uint8_t would be printed as a character.
    EXPECT_EQ(KeyboardFlagsFromSdl(c.modifiers, c.before), c.after)
        << "modifiers " << c.modifiers << ", flags before " << int{c.before};
  }
}

}  // namespace
}  // namespace hullcat::platform
