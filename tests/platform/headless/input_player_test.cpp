/*
 * Checks the player that feeds a parsed script into the emulated keyboard, mouse and quit request,
 * one Tick at a time. Each test builds its player from script steps, ticks it, and then reads the
 * shared state as a program would, through calls such as ReadKeystroke or MouseMotion. That state
 * is global and outlives a test, so the fixture resets it before and after each one.
 */
#include "platform/headless/input_player.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/host/quit_request.h"
#include "platform/input/keyboard_buffer.h"
#include "platform/input/keyboard_vector.h"
#include "platform/input/mouse_state.h"

namespace hullcat::platform {
namespace {

class InputPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearKeyboardBuffer();
    ClearQuitRequest();
    SetKeyboardFlags(0);
    SetKeyboardVector(nullptr);
    ResetMouseHardware();
  }
  void TearDown() override { SetUp(); }

  // Returns a value, so it can't use ASSERT: after a parse error the test goes on with the steps
  // read before the bad line.
  static InputPlayer Play(const char* script) {
    ParsedScript parsed = ParseInputScript(script);
    EXPECT_FALSE(parsed.error.has_value());
    return InputPlayer(parsed.steps);
  }

  static inline uint8_t flagsSeenByHook = 0;
  static uint16_t RecordFlags(uint8_t, bool) {
    flagsSeenByHook = KeyboardFlags();
    return 0;
  }
};

TEST_F(InputPlayerTest, AKeyWaitsUntilTheOneBeforeWasRead) {
  InputPlayer player = Play("a\nb\n");
  player.Tick();
  // b is held back here because a is still unread; only the tick after the read delivers it.
  player.Tick();
  EXPECT_EQ(ReadKeystroke(), 0x1E61);
  EXPECT_FALSE(KeystrokeWaiting());
  player.Tick();
  EXPECT_EQ(ReadKeystroke(), 0x3062);
}

TEST_F(InputPlayerTest, WaitLetsThatManyTicksPass) {
  InputPlayer player = Play("wait 3\nEsc\n");
  for (int tick = 1; tick <= 3; ++tick) {
    player.Tick();
    EXPECT_FALSE(KeystrokeWaiting()) << "tick " << tick;
  }
  player.Tick();
  EXPECT_EQ(ReadKeystroke(), 0x011B);
}

TEST_F(InputPlayerTest, ModifiersAreHeldUntilTheirKeyIsRead) {
  SetKeyboardVector(RecordFlags);
  // Num Lock is on beforehand to show that the player adds Ctrl to the flags and later takes only
  // Ctrl away.
  SetKeyboardFlags(kFlagNumLock);
  InputPlayer player = Play("Ctrl-I\nb\n");
  player.Tick();
  EXPECT_EQ(flagsSeenByHook, kFlagNumLock | kFlagCtrl);
  player.Tick();
  // Still held while the program has not read the key: it may look at the flags.
  EXPECT_EQ(KeyboardFlags(), kFlagNumLock | kFlagCtrl);
  EXPECT_EQ(ReadKeystroke(), 0x1709);
  // Ctrl is let go before b goes in, so the hook sees Num Lock alone for b.
  player.Tick();
  EXPECT_EQ(KeyboardFlags(), kFlagNumLock);
  EXPECT_EQ(flagsSeenByHook, kFlagNumLock);
  EXPECT_EQ(ReadKeystroke(), 0x3062);
}

TEST_F(InputPlayerTest, TypedCharactersComeOneATickAfterTheKeyBefore) {
  InputPlayer player = Play("type Hé*\n");
  std::vector<uint16_t> keystrokes;
  for (int tick = 0; tick < 6; ++tick) {
    player.Tick();
    if (KeystrokeWaiting()) keystrokes.push_back(ReadKeystroke());
  }
  // Characters of US keys keep those keys' scan codes; é has none.
  EXPECT_EQ(keystrokes, (std::vector<uint16_t>{0x2348, 0x0082, 0x092A}));
}

TEST_F(InputPlayerTest, AClickIsAMoveAPressAndARelease) {
  InputPlayer player = Play("click 100 50 right\nmoveto 639 479\nquit\n");
  player.Tick();
  int16_t dx = 0;
  int16_t dy = 0;
  MouseMotion(dx, dy);
  // Motion is counted from the middle of the 640 by 480 screen: 100 - 320 = -220 across and 50 -
  // 240 = -190 down.
  EXPECT_EQ(dx, 100 - 320);
  EXPECT_EQ(dy, 50 - 240);
  int8_t wheel = 0;
  // Press and release fall in the same tick, yet the first read still reports the button and the
  // second its release.
  EXPECT_EQ(MouseButtonState(wheel), kMouseRight);
  EXPECT_EQ(MouseButtonState(wheel), 0);
  player.Tick();
  EXPECT_EQ(MousePointerPosition(), (MousePoint{639, 479}));
  EXPECT_FALSE(QuitRequested());
  player.Tick();
  EXPECT_TRUE(QuitRequested());
}

TEST_F(InputPlayerTest, MouseStepsTakeATickEach) {
  InputPlayer player = Play("move 10 -4\npress left\nrelease left\nwheel 2\n");
  player.Tick();
  int16_t dx = 0;
  int16_t dy = 0;
  MouseMotion(dx, dy);
  EXPECT_EQ(dx, 10);
  EXPECT_EQ(dy, -4);
  int8_t wheel = 0;
  player.Tick();
  EXPECT_EQ(MouseButtonState(wheel), kMouseLeft);
  player.Tick();
  EXPECT_EQ(MouseButtonState(wheel), 0);
  player.Tick();
  MouseButtonState(wheel);
  EXPECT_EQ(wheel, 2);
}

TEST_F(InputPlayerTest, TheEndOfTheScriptAsksTheProgramToEndOnceTheLastKeyIsRead) {
  InputPlayer player = Play("Enter\n");
  player.Tick();
  player.Tick();
  player.Tick();
  EXPECT_FALSE(QuitRequested());
  EXPECT_FALSE(player.Finished());
  ReadKeystroke();
  player.Tick();
  EXPECT_TRUE(QuitRequested());
  EXPECT_TRUE(player.Finished());

  ClearQuitRequest();
  InputPlayer empty({});
  empty.Tick();
  EXPECT_TRUE(QuitRequested());
}

}  // namespace
}  // namespace hullcat::platform
