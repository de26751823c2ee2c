/*
 * Tests the BIOS-style keystroke buffer and the way of a key press into it: the press is offered
 * to the keyboard vector, and only a zero answer passes it on to the BIOS translation. The buffer,
 * flags and vector are global, so the fixture clears them before and after each test.
 */
#include "platform/input/keyboard_buffer.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/input/keyboard_vector.h"

namespace hullcat::platform {
namespace {

class KeyboardBufferTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearKeyboardBuffer();
    SetKeyboardFlags(0);
    SetKeyboardVector(nullptr);
    seen.clear();
  }
  void TearDown() override { SetUp(); }

  struct Seen {
    uint8_t scanCode;
    uint8_t flags;
  };
  // Static because the hook is a plain function with no fixture object to reach; SetUp empties it,
  // as it would otherwise carry over to the next test.
  static inline std::vector<Seen> seen;

  // Takes the keypad 8 (scan code 48h) with Shift as the cursor key; passes the rest.
  static uint16_t ShiftedKeypadHook(uint8_t scanCode, bool) {
    seen.push_back({scanCode, KeyboardFlags()});
    return scanCode == 0x48 && (KeyboardFlags() & kFlagLeftShift) != 0 ? 0x4800 : 0;
  }
};

TEST_F(KeyboardBufferTest, KeystrokesComeOutInOrderAndAFullBufferDropsTheRest) {
  EXPECT_FALSE(KeystrokeWaiting());
  EXPECT_EQ(ReadKeystroke(), 0);
  // The values start at 1 because 0 is what reading an empty buffer gives.
  for (uint16_t i = 1; i <= kKeyboardBufferCapacity; ++i)
    EXPECT_TRUE(StoreKeystroke(i));
  EXPECT_FALSE(StoreKeystroke(0x9999));
  EXPECT_EQ(PeekKeystroke(), 1);
  EXPECT_EQ(ReadKeystroke(), 1);
  // The ring wraps: room for one more, at the end.
  EXPECT_TRUE(StoreKeystroke(0x1234));
  for (uint16_t i = 2; i <= kKeyboardBufferCapacity; ++i)
    EXPECT_EQ(ReadKeystroke(), i);
  EXPECT_EQ(ReadKeystroke(), 0x1234);
  EXPECT_FALSE(KeystrokeWaiting());
}

TEST_F(KeyboardBufferTest, PressesGoThroughTheKeyboardVectorFirst) {
  SetKeyboardVector(ShiftedKeypadHook);
  SetKeyboardFlags(kFlagLeftShift);
  KeyPressed(HostKey::kPad8);  // taken by the hook
  KeyPressed(HostKey::kA);     // passed on to the BIOS translation
  SetKeyboardFlags(0);
  KeyPressed(HostKey::kPad8);
  // The first and third keystrokes are the same word by different ways: with Shift the hook
  // returns 0x4800 itself, without it the hook returns 0 and the BIOS translation gives 0x4800.
  // The A between them is scan code 1Eh with the shifted character 41h.
  EXPECT_EQ(ReadKeystroke(), 0x4800);
  EXPECT_EQ(ReadKeystroke(), 0x1E41);
  EXPECT_EQ(ReadKeystroke(), 0x4800);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].scanCode, 0x48);
  EXPECT_EQ(seen[0].flags, kFlagLeftShift);
  EXPECT_EQ(seen[1].scanCode, 0x1E);
}

TEST_F(KeyboardBufferTest, APressTheBiosIgnoresStoresNothing) {
  SetKeyboardFlags(kFlagAlt);
  KeyPressed(HostKey::kPad2);
  EXPECT_FALSE(KeystrokeWaiting());
}

}  // namespace
}  // namespace hullcat::platform
