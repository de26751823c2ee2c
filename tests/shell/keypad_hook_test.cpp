/*
 * Presses keys through the platform keyboard layer with the keypad hook installed and compares the
 * 16-bit keystrokes that reach the buffer. The fixture installs the hook afresh for each test, and
 * Press sets the shift flags, sends one key and takes its keystroke out again. One test covers
 * what the hook changes and leaves alone, the other the handler it passes keys on to.
 */
#include "shell/keypad_hook.h"

#include <gtest/gtest.h>

#include "platform/input/keyboard_buffer.h"
#include "platform/input/keyboard_vector.h"
#include "shell/browse_state.h"
#include "shell/exit_handler.h"

namespace hullcat {
namespace {

using platform::HostKey;

constexpr uint8_t kShift = platform::kFlagLeftShift;
constexpr uint8_t kRightShift = platform::kFlagRightShift;
constexpr uint8_t kAlt = platform::kFlagAlt;
constexpr uint8_t kCtrl = platform::kFlagCtrl;
constexpr uint8_t kNum = platform::kFlagNumLock;

class KeypadHookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ClearKeyboardBuffer();
    platform::SetKeyboardFlags(0);
    shell.savedKeyboardVector = nullptr;
    InstallKeypadHook();
  }
  void TearDown() override {
    platform::SetKeyboardVector(nullptr);
    platform::SetKeyboardFlags(0);
    platform::ClearKeyboardBuffer();
    shell.savedKeyboardVector = nullptr;
  }

  // The flags replace the earlier ones and must be set before the key, whose translation depends
  // on them. Reading the keystroke back leaves the buffer empty for the next case.
  static uint16_t Press(HostKey key, uint8_t flags) {
    platform::SetKeyboardFlags(flags);
    platform::KeyPressed(key);
    return platform::ReadKeystroke();
  }
};

TEST_F(KeypadHookTest, ShiftAndAltMakeKeypadKeysCursorKeys) {
  struct Case {
    const char* name;
    HostKey key;
    uint8_t flags;
    uint16_t keystroke;
  };
  // The high byte is the scan or extended code, the low byte the character: 0x4838 is key 48h
  // typing '8' (38h), 0x4800 the same key as a cursor key.
  const Case cases[] = {
      {"Shift+keypad 8", HostKey::kPad8, kShift, 0x4800},
      {"right Shift+keypad 7", HostKey::kPad7, kRightShift, 0x4700},
      {"Shift+keypad .", HostKey::kPadPeriod, kShift, 0x5300},
      {"Alt+keypad 8", HostKey::kPad8, kAlt, 0x9800},
      {"Alt+keypad 2", HostKey::kPad2, kAlt, 0xA000},
      {"Alt+keypad 4", HostKey::kPad4, kAlt, 0x9B00},
      {"Alt+keypad 6", HostKey::kPad6, kAlt, 0x9D00},
      {"Ctrl+Alt+keypad 8", HostKey::kPad8, kCtrl | kAlt, 0x9800},
      // Without the hook's conditions the BIOS has its way.
      {"keypad 8", HostKey::kPad8, 0, 0x4800},
      {"Shift+keypad 8 with Num Lock", HostKey::kPad8, kShift | kNum, 0x4800},
      {"keypad 8 with Num Lock", HostKey::kPad8, kNum, 0x4838},
      {"Ctrl+keypad 8", HostKey::kPad8, kCtrl, 0x8D00},
      {"Shift+keypad +", HostKey::kPadPlus, kShift, 0x4E2B},
      {"Alt+keypad -", HostKey::kPadMinus, kAlt, 0x4A00},
      {"Shift+grey Up", HostKey::kUp, kShift, 0x48E0},
      {"Alt+grey Up", HostKey::kUp, kAlt, 0x9800},
      {"Shift+grey Del", HostKey::kDelete, kShift, 0x53E0},
      {"Shift+A", HostKey::kA, kShift, 0x1E41},
      {"Shift+F1", HostKey::kF1, kShift, 0x5400},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Press(c.key, c.flags), c.keystroke) << c.name;
}

TEST_F(KeypadHookTest, OtherKeysGoOnToTheHookThatWasThere) {
  // Tags each scan code with 0xAB, so a result shows whether the key came through here: A, scan
  // code 1Eh, gives 0xAB1E.
  shell.savedKeyboardVector = [](uint8_t scanCode, bool) -> uint16_t {
    return static_cast<uint16_t>(0xAB00 | scanCode);
  };
  EXPECT_EQ(Press(HostKey::kA, 0), 0xAB1E);
  // With Num Lock on, Shift+keypad 8 is passed on, which the table above cannot show: its 0x4800
  // is the same either way.
  EXPECT_EQ(Press(HostKey::kPad8, kShift | kNum), 0xAB48);
  EXPECT_EQ(Press(HostKey::kPad8, kShift), 0x4800);
}

}  // namespace
}  // namespace hullcat
