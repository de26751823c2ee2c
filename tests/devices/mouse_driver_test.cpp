/*
 * Moves a simulated mouse and checks the polled position, the global mouse record and the pixels
 * left on a small surface. Make creates and installs a driver; hardware events are then fed in
 * through the platform calls and picked up by the next poll. The mouse record and the simulated
 * hardware outlive a test, so the fixture resets both before and after it, and the tests that loop
 * over cases call SetUp between them.
 */
#include "devices/mouse_driver.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/input/mouse_state.h"
#include "support/small_screen.h"

namespace hullcat {
namespace {

// Differs from the arrow's colours 0 and 15, so every pixel the arrow draws stands out.
constexpr uint8_t kBackground = 7;
// 480 screen rows and 20 work rows: a pointer at row 479 reaches row 479 + 15 = 494 and still
// fits.
constexpr int16_t kSurfaceRows = 500;

class MouseTest : public ::testing::Test {
 protected:
  MouseTest() : screen_(640, kSurfaceRows) {}

  void SetUp() override {
    ResetMouse();
    platform::ResetMouseHardware();
    screen_.Fill(kBackground);
    // The engine reports the screen's rows when the mouse is made, and its work
    // rows below them only afterwards.
    screen_.driver().height = 480;
  }
  void TearDown() override {
    ResetMouse();
    platform::ResetMouseHardware();
  }

  // The height must still be 480 when Create runs, or the limits and the middle would include the
  // work rows. It stays at 500 afterwards, so a test that makes another driver and depends on the
  // screen size needs SetUp first. Returns null when no mouse driver is installed.
  MouseDriver* Make() {
    MouseDriver* driver = MouseDriver::Create();
    SetMouseDriver(driver);
    screen_.driver().height = kSurfaceRows;
    return driver;
  }

  struct Point {
    int16_t x, y;
    bool operator==(const Point&) const = default;
  };
  // The -1 values would show up in a comparison if GetMouseState left the position unwritten.
  static Point Poll() {
    Point p{-1, -1};
    uint8_t buttons = 0;
    GetMouseState(p.x, p.y, buttons);
    return p;
  }

  bool Clean() const { return screen_.ColumnsUsed(kBackground).empty(); }

  test::SmallScreen screen_;
};

TEST_F(MouseTest, CreationSetsUpAHiddenArrowInTheMiddle) {
  ASSERT_NE(Make(), nullptr);
  EXPECT_EQ(mouse.mouseButtonCount, 3);
  EXPECT_EQ(mouse.screenWidth, 640);
  EXPECT_EQ(mouse.screenHeight, 480);
  // One ShowMouseCursor brings this to 0, the visible state.
  EXPECT_EQ(mouse.hideCount, 1);
  EXPECT_EQ(mouse.minX, 0);
  EXPECT_EQ(mouse.maxX, 639);
  EXPECT_EQ(mouse.minY, 0);
  EXPECT_EQ(mouse.maxY, 479);
  EXPECT_TRUE(mouse.hasWheel);
  EXPECT_EQ(mouse.shapeColors, ShapeToPixels(kArrowShape));
  // Half of 640 by 480; counting the work rows would give row 250.
  EXPECT_EQ(Poll(), (Point{320, 240}));
  EXPECT_TRUE(Clean());
}

TEST_F(MouseTest, MotionBeforeCreationIsDiscarded) {
  // If this motion were kept, the first poll would give (350, 280) instead of the middle.
  platform::MouseMoved(30, 40);
  Make();
  EXPECT_EQ(Poll(), (Point{320, 240}));
}

TEST_F(MouseTest, WithoutADriverThereIsNoMouseAndNothingHappens) {
  platform::SetMouseDriverInstalled(false);
  // A leftover count shows that a failed creation writes 0 and does not merely leave the field
  // alone.
  mouse.mouseButtonCount = 9;
  EXPECT_EQ(Make(), nullptr);
  EXPECT_EQ(mouse.mouseButtonCount, 0);
  platform::MouseMoved(5, 5);
  platform::MouseButtonChanged(platform::kMouseLeft, true);
  // None of these starting values is the expected one, so the zeros have to come from
  // GetMouseState, despite the motion and the button press before it.
  int16_t x = -1;
  int16_t y = -1;
  uint8_t buttons = 0xFF;
  GetMouseState(x, y, buttons);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(buttons, 0);
  ShowMouseCursor();
  SetMouseLimits(10, 10, 20, 20);
  SetMouseShape(kArrowShape, 1, 1);
  HideMouseCursor();
  EXPECT_TRUE(Clean());
}

TEST_F(MouseTest, TheWheelCountsOnlyWithTheExtension) {
  Make();
  platform::MouseWheelTurned(-1);  // one notch away from the user
  Poll();
  EXPECT_EQ(mouse.wheelDelta, -1);
  // Polling does not clear the count: -1 + 3 = 2.
  platform::MouseWheelTurned(3);
  Poll();
  EXPECT_EQ(mouse.wheelDelta, 2);

  // The count stands at 2 here, so the 0 at the end shows both that the old notches are gone and
  // that the new ones are ignored.
  ResetMouse();
  platform::SetMouseWheelInstalled(false);
  Make();
  EXPECT_FALSE(mouse.hasWheel);
  platform::MouseWheelTurned(-2);
  Poll();
  EXPECT_EQ(mouse.wheelDelta, 0);
}

TEST_F(MouseTest, MotionIsHeldToTheLimits) {
  struct Case {
    const char* name;
    Point from;
    int dx, dy;
    Point to;
  };
  // 630 + 20 = 650 is held to column 639, and 5 - 20 = -15 to row 0.
  const Case cases[] = {
      {"past the bottom right", {630, 470}, 20, 20, {639, 479}},
      {"past the top left", {10, 5}, -20, -20, {0, 0}},
      {"inside", {100, 100}, 5, -7, {105, 93}},
  };
  for (const Case& c : cases) {
    SetUp();
    MouseDriver* driver = Make();
    driver->SetPos(c.from.x, c.from.y);
    platform::MouseMoved(c.dx, c.dy);
    EXPECT_EQ(Poll(), c.to) << c.name;
  }
}

TEST_F(MouseTest, NewLimitsBringThePointerInside) {
  struct Case {
    Point from;
    Point to;
  };
  // The far limits are exclusive: with 100 to 200 the last position is 199, so (300, 50) becomes
  // (199, 100).
  const Case cases[] = {{{300, 50}, {199, 100}}, {{150, 150}, {150, 150}}, {{0, 479}, {100, 199}}};
  for (const Case& c : cases) {
    MouseDriver* driver = Make();
    driver->SetPos(c.from.x, c.from.y);
    SetMouseLimits(100, 100, 200, 200);
    EXPECT_EQ(Poll(), c.to) << c.from.x << "," << c.from.y;
    SetUp();
  }
}

TEST_F(MouseTest, ThePointerFollowsTheHostPointer) {
  platform::MousePointerAt(17, 400);  // where the host pointer is before the reset
  Make();
  const Point path[] = {{17, 400}, {0, 400}, {639, 479}, {300, 0}};
  platform::MousePointerAt(17, 400);
  EXPECT_EQ(Poll(), path[0]);
  platform::MouseMoved(-100, 0);
  EXPECT_EQ(Poll(), path[1]);
  platform::MousePointerAt(700, 600);
  EXPECT_EQ(Poll(), path[2]);
  // Overshoot must not be carried along. The pointer was held to 639 when the host stood at 700;
  // adding the host's change of -400 to that would give column 239, not 300.
  platform::MousePointerAt(300, -5);
  EXPECT_EQ(Poll(), path[3]);
}

TEST_F(MouseTest, ShowAndHideNest) {
  Make();
  ShowMouseCursor();
  const std::vector<int> drawn = screen_.ColumnsUsed(kBackground);
  EXPECT_FALSE(drawn.empty());
  // From 0, two hides bring hideCount to 2 and one show to 1, still hidden; the next show reaches
  // 0 and draws.
  HideMouseCursor();
  HideMouseCursor();
  ShowMouseCursor();
  EXPECT_TRUE(Clean()) << "hidden twice, shown once";
  ShowMouseCursor();
  EXPECT_EQ(screen_.ColumnsUsed(kBackground), drawn);
  // The count stops at 0, so a single hide is enough afterwards. A second drawing would take the
  // pointer's own pixels for the background and put them back on hiding.
  ShowMouseCursor();  // already visible: nothing is drawn again
  EXPECT_EQ(mouse.hideCount, 0);
  HideMouseCursor();
  EXPECT_TRUE(Clean()) << "the pointer was drawn over itself";
}

TEST_F(MouseTest, AVisiblePointerMovesAndLeavesNothingBehind) {
  Make();
  ShowMouseCursor();
  platform::MousePointerAt(100, 100);
  Poll();
  EXPECT_EQ(screen_.at(100, 100), 0);   // outline
  EXPECT_EQ(screen_.at(101, 102), 15);  // inside
  EXPECT_EQ(screen_.ColumnsUsed(kBackground).front(), 100);
  // The arrow's widest rows have 11 pixels, hence columns 100 to 110; its 16 rows end at 115.
  EXPECT_EQ(screen_.ColumnsUsed(kBackground).back(), 110);
  EXPECT_EQ(screen_.RowsUsed(kBackground).back(), 115);

  // Ones in the first sixteen words and zeros in the rest make every pixel transparent. Both shape
  // changes must show at once, since no poll follows them.
  PointerShape invisible{};
  invisible.fill(0);
  for (int row = 0; row < kPointerSize; ++row)
    invisible[static_cast<size_t>(row)] = 0xFFFF;
  SetMouseShape(invisible, 0, 0);
  EXPECT_TRUE(Clean());
  SetMouseShape(kArrowShape, 0, 0);
  EXPECT_EQ(screen_.at(101, 102), 15);
}

TEST_F(MouseTest, AtTheEdgesOnlyPixelsOnTheSurfaceAreTouched) {
  struct Case {
    const char* name;
    int16_t spotX, spotY;
    Point at;
    int firstColumn, lastColumn, firstRow, lastRow;
  };
  // At the left edge the arrow starts at column -5, so its columns 5 to 10 land on 0 to 5; column
  // 5 is first filled in arrow row 4, hence row 104. At the right edge only arrow column 0 fits,
  // and it is filled down to row 13, hence 113.
  const Case cases[] = {
      // Columns left of the screen are left out, not wrapped onto the row above.
      {"left edge", 5, 0, {0, 100}, 0, 5, 104, 115},
      {"right edge", 0, 0, {639, 100}, 639, 639, 100, 113},
      {"top edge", 0, 5, {100, 0}, 100, 110, 0, 10},
      // Rows below the screen go into the work rows beneath it.
      {"bottom edge", 0, 0, {100, 479}, 100, 110, 479, 494},
  };
  for (const Case& c : cases) {
    SetUp();
    MouseDriver* driver = Make();
    SetMouseShape(kArrowShape, c.spotX, c.spotY);
    driver->SetPos(c.at.x, c.at.y);
    ShowMouseCursor();
    const std::vector<int> columns = screen_.ColumnsUsed(kBackground);
    const std::vector<int> rows = screen_.RowsUsed(kBackground);
    ASSERT_FALSE(columns.empty()) << c.name;
    EXPECT_EQ(columns.front(), c.firstColumn) << c.name;
    EXPECT_EQ(columns.back(), c.lastColumn) << c.name;
    EXPECT_EQ(rows.front(), c.firstRow) << c.name;
    EXPECT_EQ(rows.back(), c.lastRow) << c.name;
    HideMouseCursor();
    EXPECT_TRUE(Clean()) << c.name;
  }
}

TEST_F(MouseTest, DisposingErasesThePointerAndRemovesTheHandler) {
  Make();
  // Installed only so that its removal can be seen; the pointer is left visible for the same
  // reason.
  platform::MouseSetEventHandler(0x1F, [] {});
  ShowMouseCursor();
  EXPECT_FALSE(Clean());
  SetMouseDriver(nullptr);
  EXPECT_EQ(mouse.activeMouse, nullptr);
  EXPECT_TRUE(Clean());
  EXPECT_FALSE(platform::MouseEventHandlerInstalled());
}

}  // namespace
}  // namespace hullcat
