#include "platform/headless/input_player.h"

#include <gtest/gtest.h>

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
    // No button held from an earlier test (a reset keeps held buttons held).
    for (uint8_t b : {kMouseLeft, kMouseRight, kMouseMiddle})
      MouseButtonChanged(b, false);
    uint16_t buttons = 0;
    MouseReset(buttons);
  }
  void TearDown() override { SetUp(); }

  static InputPlayer Play(const char* script) {
    ParsedScript parsed = ParseInputScript(script);
    EXPECT_FALSE(parsed.error.has_value());
    return InputPlayer(parsed.steps);
  }

  static inline uint8_t flagsSeenByHook = 0;
  static uint16_t RecordFlags(uint8_t) {
    flagsSeenByHook = KeyboardFlags();
    return 0;
  }
};

TEST_F(InputPlayerTest, AKeyWaitsUntilTheOneBeforeWasRead) {
  InputPlayer player = Play("a\nb\n");
  player.Tick();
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

TEST_F(InputPlayerTest, ModifiersAreHeldForTheirKeyOnly) {
  SetKeyboardVector(RecordFlags);
  SetKeyboardFlags(kFlagNumLock);
  InputPlayer player = Play("Alt-I\n");
  player.Tick();
  EXPECT_EQ(flagsSeenByHook, kFlagNumLock | kFlagAlt);
  EXPECT_EQ(KeyboardFlags(), kFlagNumLock);
  EXPECT_EQ(ReadKeystroke(), 0x1700);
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
