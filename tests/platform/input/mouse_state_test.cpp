#include "platform/input/mouse_state.h"

#include <gtest/gtest.h>

namespace hullcat::platform {
namespace {

class MouseStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every test starts with no button held (a reset keeps held buttons held).
    for (uint8_t b : {kMouseLeft, kMouseRight, kMouseMiddle})
      MouseButtonChanged(b, false);
    uint16_t buttons = 0;
    EXPECT_EQ(MouseReset(buttons), kMouseDriverPresent);
    EXPECT_EQ(buttons, kMouseButtonCount);
  }

  static uint8_t Buttons() {
    int8_t wheel = 0;
    return MouseButtonState(wheel);
  }
  static int8_t Wheel() {
    int8_t wheel = 0;
    MouseButtonState(wheel);
    return wheel;
  }
};

TEST_F(MouseStateTest, MotionAddsUpUntilReadAndSaturates) {
  MouseMoved(3, -2);
  MouseMoved(4, -1);
  int16_t dx = 0;
  int16_t dy = 0;
  MouseMotion(dx, dy);
  EXPECT_EQ(dx, 7);
  EXPECT_EQ(dy, -3);
  MouseMotion(dx, dy);
  EXPECT_EQ(dx, 0);
  EXPECT_EQ(dy, 0);
  for (int i = 0; i < 3; ++i)
    MouseMoved(20000, -20000);
  MouseMotion(dx, dy);
  EXPECT_EQ(dx, INT16_MAX);
  EXPECT_EQ(dy, INT16_MIN);
}

TEST_F(MouseStateTest, AClickBetweenTwoReadsIsSeenOnce) {
  MouseButtonChanged(kMouseLeft, true);
  MouseButtonChanged(kMouseLeft, false);
  EXPECT_EQ(Buttons(), kMouseLeft);
  EXPECT_EQ(Buttons(), 0);
  MouseButtonChanged(kMouseRight, true);
  EXPECT_EQ(Buttons(), kMouseRight);
  MouseButtonChanged(kMouseMiddle, true);
  EXPECT_EQ(Buttons(), kMouseRight | kMouseMiddle);
  MouseButtonChanged(kMouseRight, false);
  EXPECT_EQ(Buttons(), kMouseMiddle);
}

TEST_F(MouseStateTest, WheelCountsUntilTheButtonReadAndSaturates) {
  MouseWheelTurned(1);
  MouseWheelTurned(2);
  EXPECT_EQ(Wheel(), 3);
  EXPECT_EQ(Wheel(), 0);
  MouseWheelTurned(-1);
  EXPECT_EQ(Wheel(), -1);
  for (int i = 0; i < 3; ++i)
    MouseWheelTurned(-100);
  EXPECT_EQ(Wheel(), INT8_MIN);
  uint8_t capabilities = 0;
  EXPECT_EQ(MouseWheelCheck(capabilities), kMouseWheelSignature);
  EXPECT_EQ(capabilities & kMouseWheelPresent, kMouseWheelPresent);
}

TEST_F(MouseStateTest, ResetForgetsWhatWasNotRead) {
  MouseMoved(5, 5);
  MouseButtonChanged(kMouseLeft, true);
  MouseButtonChanged(kMouseLeft, false);
  MouseWheelTurned(2);
  SetUp();
  int16_t dx = 1;
  int16_t dy = 1;
  MouseMotion(dx, dy);
  EXPECT_EQ(dx, 0);
  EXPECT_EQ(dy, 0);
  int8_t wheel = 1;
  EXPECT_EQ(MouseButtonState(wheel), 0);
  EXPECT_EQ(wheel, 0);
}

}  // namespace
}  // namespace hullcat::platform
