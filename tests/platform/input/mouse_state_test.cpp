/*
 * Tests the mouse driver state between the host's events and a program's reads. The host side
 * moves the pointer, changes buttons and turns the wheel; the reads then give motion since the
 * last read, buttons with clicks in between, and wheel notches, and use them up. The state is
 * global, so the fixture resets the hardware and then the driver before each test.
 */
#include "platform/input/mouse_state.h"

#include <gtest/gtest.h>

namespace hullcat::platform {
namespace {

class MouseStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetMouseHardware();
    uint16_t buttons = 0;
    EXPECT_EQ(MouseReset(buttons), kMouseDriverPresent);
    EXPECT_EQ(buttons, kMouseButtonCount);
  }
  void TearDown() override { ResetMouseHardware(); }

  // Reading the buttons also takes the wheel count, which is dropped here; a test that needs both
  // must make one MouseButtonState call.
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

TEST_F(MouseStateTest, MotionIsTheWayOfTheHostPointerHeldToTheScreen) {
  // A reset puts the driver's pointer in the middle of the screen.
  EXPECT_EQ(MousePointerPosition(), (MousePoint{320, 240}));
  MouseMoved(3, -2);
  MouseMoved(4, -1);
  EXPECT_TRUE(MouseInputPending());
  int16_t dx = 0;
  int16_t dy = 0;
  MouseMotion(dx, dy);
  EXPECT_EQ(dx, 7);
  EXPECT_EQ(dy, -3);
  EXPECT_FALSE(MouseInputPending());
  MouseMotion(dx, dy);
  EXPECT_EQ(dx, 0);
  EXPECT_EQ(dy, 0);
  // Past the screen's edge the pointer stops at it.
  for (int i = 0; i < 3; ++i)
    MouseMoved(20000, -20000);
  MouseMotion(dx, dy);
  // The first moves left the pointer at (327, 237), where the last read saw it. The pointer is
  // held to (639, 0), so the motion is 312 and -237 and not the 60000 the host sent, which would
  // not fit in 16 bits.
  EXPECT_EQ(dx, 639 - 327);
  EXPECT_EQ(dy, 0 - 237);
  MousePointerAt(-50, 900);
  EXPECT_EQ(MousePointerPosition(), (MousePoint{0, 479}));
  MousePointerAt(10, 20);
  MouseMotion(dx, dy);
  // Motion is counted from the place of the last read, (639, 0), so the stop at (0, 479) in
  // between cancels out: -629 and 20.
  EXPECT_EQ(dx, 10 - 639);
  EXPECT_EQ(dy, 20);
}

TEST_F(MouseStateTest, WithoutADriverNothingIsReported) {
  SetMouseDriverInstalled(false);
  // The outputs start with values other than 0, so that a call that leaves them unwritten fails.
  uint16_t buttons = 7;
  EXPECT_EQ(MouseReset(buttons), 0);
  EXPECT_EQ(buttons, 0);
  MouseMoved(5, 5);
  MouseButtonChanged(kMouseLeft, true);
  EXPECT_FALSE(MouseInputPending());
  int16_t dx = 1;
  int16_t dy = 1;
  MouseMotion(dx, dy);
  EXPECT_EQ(dx, 0);
  EXPECT_EQ(dy, 0);
  EXPECT_EQ(Buttons(), 0);
  uint8_t capabilities = 1;
  EXPECT_EQ(MouseWheelCheck(capabilities), 0);
  EXPECT_EQ(capabilities, 0);
}

TEST_F(MouseStateTest, AClickBetweenTwoReadsIsSeenOnce) {
  MouseButtonChanged(kMouseLeft, true);
  MouseButtonChanged(kMouseLeft, false);
  // The button is already up, but a press not yet reported is kept for one read. A release after
  // the press was reported, as with the right button below, shows at once.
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
  // Three turns of -100 make -300, which is held at -128; wrapped to 8 bits it would come out as
  // -44.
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
  uint16_t buttons = 0;
  MouseReset(buttons);
  int16_t dx = 1;
  int16_t dy = 1;
  MouseMotion(dx, dy);
  EXPECT_EQ(dx, 0);
  EXPECT_EQ(dy, 0);
  int8_t wheel = 1;
  EXPECT_EQ(MouseButtonState(wheel), 0);
  EXPECT_EQ(wheel, 0);
  // The host pointer did not move, but the driver now counts from the middle.
  MousePointerAt(325, 245);
  MouseMotion(dx, dy);
  EXPECT_EQ(dx, 5);
  EXPECT_EQ(dy, 5);
}

}  // namespace
}  // namespace hullcat::platform
