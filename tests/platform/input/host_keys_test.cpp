/*
 * Checks how a host key and the modifier and lock flags in force become the 16-bit keystroke of
 * the PC keyboard BIOS, with the scan code in the high byte and the character in the low byte. It
 * also checks the scan codes alone and the way back from a character to the key and Shift state
 * that type it. The last test joins both directions by passing the key found through BiosKeystroke
 * again.
 */
#include "platform/input/host_keys.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "platform/input/keyboard_vector.h"

namespace hullcat::platform {
namespace {

constexpr uint8_t kShift = kFlagLeftShift;
constexpr uint8_t kCtrl = kFlagCtrl;
constexpr uint8_t kAlt = kFlagAlt;
constexpr uint8_t kNum = kFlagNumLock;
constexpr uint8_t kCaps = kFlagCapsLock;

// A keystroke of 0 means that the combination produces none, as with Ctrl-1. The name is there for
// failure messages.
struct KeystrokeCase {
  const char* name;
  HostKey key;
  uint8_t flags;
  uint16_t keystroke;
};

// Shift and Caps Lock cancel each other on letters, so both together give 0x1E61, a small a. Ctrl
// keeps the low five bits of a letter: M is 0x4D, so Ctrl-M ends in 0x0D. Alt leaves a letter its
// scan code with character 0, but moves the digits to codes of their own, 0x78 for Alt-1 up to
// 0x81 for Alt-0.
TEST(BiosKeystroke, MatchesTheKeyboardBios) {
  // Grey cursor keys carry 0xE0 in the low byte where the keypad has 0, so Up is 0x48E0 and keypad
  // 8 is 0x4800. With Alt the grey keys get other scan codes and character 0. On the keypad Shift
  // and Num Lock cancel each other, and Caps Lock has no effect. Keypad / and Enter have 0xE0 in
  // the high byte instead of a scan code.
  const KeystrokeCase cases[] = {
      {"a", HostKey::kA, 0, 0x1E61},
      {"Shift-a", HostKey::kA, kShift, 0x1E41},
      {"right Shift-a", HostKey::kA, kFlagRightShift, 0x1E41},
      {"Caps a", HostKey::kA, kCaps, 0x1E41},
      {"Caps Shift-a", HostKey::kA, kCaps | kShift, 0x1E61},
      {"Ctrl-a", HostKey::kA, kCtrl, 0x1E01},
      {"Ctrl-H", HostKey::kH, kCtrl, 0x2308},
      {"Ctrl-I", HostKey::kI, kCtrl, 0x1709},
      {"Ctrl-M", HostKey::kM, kCtrl, 0x320D},
      {"Alt-H", HostKey::kH, kAlt, 0x2300},
      {"Alt-I", HostKey::kI, kAlt, 0x1700},
      {"Alt wins over Ctrl", HostKey::kI, kAlt | kCtrl, 0x1700},
      {"1", HostKey::kDigit1, 0, 0x0231},
      {"Shift-1", HostKey::kDigit1, kShift, 0x0221},
      {"Shift-8", HostKey::kDigit8, kShift, 0x092A},
      {"Alt-1", HostKey::kDigit1, kAlt, 0x7800},
      {"Alt-9", HostKey::kDigit9, kAlt, 0x8000},
      {"Alt-0", HostKey::kDigit0, kAlt, 0x8100},
      {"Ctrl-2", HostKey::kDigit2, kCtrl, 0x0300},
      {"Ctrl-1", HostKey::kDigit1, kCtrl, 0},
      {"/", HostKey::kSlash, 0, 0x352F},
      {"Shift-=", HostKey::kEquals, kShift, 0x0D2B},
      {"Enter", HostKey::kEnter, 0, 0x1C0D},
      {"Ctrl-Enter", HostKey::kEnter, kCtrl, 0x1C0A},
      {"Esc", HostKey::kEscape, 0, 0x011B},
      {"Backspace", HostKey::kBackspace, 0, 0x0E08},
      {"Ctrl-Backspace", HostKey::kBackspace, kCtrl, 0x0E7F},
      {"Tab", HostKey::kTab, 0, 0x0F09},
      {"Shift-Tab", HostKey::kTab, kShift, 0x0F00},
      {"Ctrl-Tab", HostKey::kTab, kCtrl, 0x9400},
      {"Space", HostKey::kSpace, 0, 0x3920},
      {"Alt-Space", HostKey::kSpace, kAlt, 0x3920},
      {"F1", HostKey::kF1, 0, 0x3B00},
      {"F10", HostKey::kF10, 0, 0x4400},
      {"Shift-F1", HostKey::kF1, kShift, 0x5400},
      {"Ctrl-F10", HostKey::kF10, kCtrl, 0x6700},
      {"Alt-F10", HostKey::kF10, kAlt, 0x7100},
      {"F11", HostKey::kF11, 0, 0x8500},
      {"Alt-F12", HostKey::kF12, kAlt, 0x8C00},
      {"grey Up", HostKey::kUp, 0, 0x48E0},
      {"Shift-grey Up", HostKey::kUp, kShift, 0x48E0},
      {"Ctrl-grey Up", HostKey::kUp, kCtrl, 0x8DE0},
      {"Alt-grey Up", HostKey::kUp, kAlt, 0x9800},
      {"Alt-grey Down", HostKey::kDown, kAlt, 0xA000},
      {"Alt-grey Left", HostKey::kLeft, kAlt, 0x9B00},
      {"grey Del", HostKey::kDelete, 0, 0x53E0},
      {"keypad 8", HostKey::kPad8, 0, 0x4800},
      {"keypad 8, Num Lock", HostKey::kPad8, kNum, 0x4838},
      {"Shift-keypad 8", HostKey::kPad8, kShift, 0x4838},
      {"Shift-keypad 8, Num Lock", HostKey::kPad8, kShift | kNum, 0x4800},
      {"Ctrl-keypad 8", HostKey::kPad8, kCtrl, 0x8D00},
      {"Alt-keypad 8 (a character code)", HostKey::kPad8, kAlt, 0},
      {"keypad 5", HostKey::kPad5, 0, 0x4C00},
      {"keypad .", HostKey::kPadPeriod, 0, 0x5300},
      {"keypad ., Num Lock", HostKey::kPadPeriod, kNum, 0x532E},
      {"keypad +", HostKey::kPadPlus, 0, 0x4E2B},
      {"keypad -", HostKey::kPadMinus, 0, 0x4A2D},
      {"keypad *", HostKey::kPadMultiply, 0, 0x372A},
      {"keypad /", HostKey::kPadDivide, 0, 0xE02F},
      {"keypad Enter", HostKey::kPadEnter, 0, 0xE00D},
      {"Caps does not shift keypad", HostKey::kPad8, kCaps, 0x4800},
      {"Num Lock does not shift letters", HostKey::kA, kNum, 0x1E61},
  };
  for (const KeystrokeCase& c : cases) {
    EXPECT_EQ(BiosKeystroke(c.key, c.flags), c.keystroke) << c.name;
  }
}

TEST(ScanCodeOf, KeypadAndCursorBlockShareTheirCodes) {
  // The scan code alone can't tell keypad 8 from the grey Up key; only the full keystroke does.
  EXPECT_EQ(ScanCodeOf(HostKey::kPad8), 0x48);
  EXPECT_EQ(ScanCodeOf(HostKey::kUp), 0x48);
  EXPECT_EQ(ScanCodeOf(HostKey::kPad7), 0x47);
  EXPECT_EQ(ScanCodeOf(HostKey::kPadPeriod), 0x53);
  EXPECT_EQ(ScanCodeOf(HostKey::kPadMinus), 0x4A);
  EXPECT_EQ(ScanCodeOf(HostKey::kPadPlus), 0x4E);
  EXPECT_EQ(ScanCodeOf(HostKey::kEscape), 0x01);
  EXPECT_EQ(ScanCodeOf(HostKey::kF1), 0x3B);
}

TEST(KeyForCharacter, EveryPrintableCharacterIsTypedBack) {
  // Starts after the blank, for which KeyForCharacter gives no key.
  for (int c = '!'; c <= '~'; ++c) {
    auto typed = KeyForCharacter(static_cast<char>(c));
    char name[8];
    std::snprintf(name, sizeof name, "'%c'", c);
    ASSERT_TRUE(typed.has_value()) << name;
    const uint16_t keystroke = BiosKeystroke(typed->key, typed->shift ? kShift : 0);
    // Only the character byte is compared, since the scan code depends on which key was chosen.
    EXPECT_EQ(keystroke & 0xFF, c) << name;
  }
  // The main keyboard's keys, not the keypad's.
  EXPECT_EQ(KeyForCharacter('*')->key, HostKey::kDigit8);
  EXPECT_TRUE(KeyForCharacter('*')->shift);
  EXPECT_EQ(KeyForCharacter('-')->key, HostKey::kMinus);
  EXPECT_FALSE(KeyForCharacter('a')->shift);
  EXPECT_TRUE(KeyForCharacter('A')->shift);
  EXPECT_FALSE(KeyForCharacter(' ').has_value());
  EXPECT_FALSE(KeyForCharacter('\x7F').has_value());
  // Where char is signed this value is negative, so it must be refused there as well as above
  // 0x7F.
  EXPECT_FALSE(KeyForCharacter('\xE9').has_value());
}

}  // namespace
}  // namespace hullcat::platform
