/*
 * Feeds raw BIOS keystrokes and shift flags into the simulated keyboard buffer and compares the
 * 16-bit codes that ReadKey and ReadKeyMapped return. Buffer, flags, quit request and clock are
 * shared by the whole process, so the fixture resets them around every test. With the virtual
 * clock on, waiting shows up as counted ticks.
 */
#include "devices/keyboard.h"

#include <gtest/gtest.h>

#include "platform/host/clock.h"
#include "platform/host/quit_request.h"
#include "platform/input/keyboard_buffer.h"
#include "platform/input/keyboard_vector.h"

namespace hullcat {
namespace {

class KeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ClearKeyboardBuffer();
    platform::SetKeyboardFlags(0);
    platform::ClearQuitRequest();
    platform::UseVirtualClock(true);
  }
  // SetUp switches the virtual clock on again, so switching it off has to come last.
  void TearDown() override {
    SetUp();
    platform::UseVirtualClock(false);
  }
};

struct KeyCase {
  const char* name;
  uint16_t keystroke;  // as the BIOS stores it: scan code high, character low
  uint8_t flags;       // held when the program reads it
  uint16_t key;
};

TEST_F(KeyboardTest, ReadKeyTurnsKeystrokesIntoKeyCodes) {
  // A character in the low byte wins: 0x1E61 gives 0x0061. With a zero low byte the scan code
  // stays, as in 0x4800. Grey keys store 0xE0 there, so 0x48E0 also becomes 0x4800, but 0x00E0 has
  // no scan code and remains a character.
  const KeyCase cases[] = {
      {"Alt+Space", 0x3920, kShiftAlt, 0x0200},
      {"Space", 0x3920, 0, 0x0020},
      {"grey Up", 0x48E0, 0, 0x4800},
      {"plain Up", 0x4800, 0, 0x4800},
      {"a", 0x1E61, 0, 0x0061},
      {"Alt-H", 0x2300, kShiftAlt, 0x2300},
      {"keypad Enter", 0xE00D, 0, 0x000D},
      {"alpha typed by its code", 0x00E0, 0, 0x00E0},
      {"Ctrl-I without the mapping", 0x1709, kShiftCtrl, 0x0009},
  };
  for (const KeyCase& c : cases) {
    platform::StoreKeystroke(c.keystroke);
    platform::SetKeyboardFlags(c.flags);
    EXPECT_EQ(ReadKey(), c.key) << c.name;
  }
}

TEST_F(KeyboardTest, ReadKeyMappedTellsCtrlLettersFromTheirControlKeys) {
  const KeyCase cases[] = {
      {"Ctrl+I", 0x1709, kShiftCtrl, 0xF000},
      {"Ctrl+M", 0x320D, kShiftCtrl, 0xEF00},
      {"Ctrl+H", 0x2308, kShiftCtrl, 0xEE00},
      {"Tab", 0x0F09, 0, 0x0009},
      {"Enter", 0x1C0D, 0, 0x000D},
      {"Ctrl+Enter", 0x1C0A, kShiftCtrl, 0x000A},
      {"Ctrl+Backspace", 0x0E7F, kShiftCtrl, 0x007F},
      {"Ctrl+A", 0x1E01, kShiftCtrl, 0x0001},
  };
  for (const KeyCase& c : cases) {
    platform::StoreKeystroke(c.keystroke);
    platform::SetKeyboardFlags(c.flags);
    EXPECT_EQ(ReadKeyMapped(), c.key) << c.name;
  }
}

TEST_F(KeyboardTest, NoKeyIsZeroAfterOneTickOfWaiting) {
  const uint32_t before = BiosTicks();
  EXPECT_EQ(ReadKey(), 0);
  EXPECT_EQ(BiosTicks(), before + 1);
  // A waiting key is read at once.
  platform::StoreKeystroke(0x1E61);
  EXPECT_EQ(ReadKey(), 'a');
  EXPECT_EQ(BiosTicks(), before + 1);
}

TEST_F(KeyboardTest, AfterARequestToEndEveryReadIsEsc) {
  platform::StoreKeystroke(0x1E61);
  // The request outranks the key already stored, and reading does not use it up.
  platform::RequestQuit();
  const uint32_t before = BiosTicks();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(ReadKey(), 27) << i;
    EXPECT_EQ(ReadKeyMapped(), 27) << i;
  }
  EXPECT_EQ(BiosTicks(), before) << "no waiting once the program is to end";
}

}  // namespace
}  // namespace hullcat
