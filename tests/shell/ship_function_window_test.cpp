// The function screen: markers, bullets and availability of its rows, their colours
// (the damage colour of the bullet), the scroll bar, the description below the list
// and the keys that close it.
#include "shell/ship_function_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hullfunc/assignment_store.h"
#include "hullfunc/basic_functions.h"
#include "support/screen_fixture.h"
#include "ui/window_stack.h"

namespace hullcat {
namespace {

using test::ColorOf;
using test::LinesOf;
using test::ScreenFixture;
using Lines = std::vector<std::string>;

const std::string kBullet = "\u2590 ";  // character 0DEh

TEST(FunctionRows, MarkerBulletAndAvailability) {
  struct Case {
    FunctionEntry entry;
    uint16_t players, levels;  // of the window
    const char* marker;
    std::string bullet;
    int availability;
  };
  const Case cases[] = {
      {{16, 0x07FF, 0x0FFE, 3}, 0xFFFF, 1, " [U] ", "\xDE ", kAvailable},
      {{16, 0x07FF, 0x0004, 3}, 0xFFFF, 1, " [R] ", "\xDE ", kAvailable},
      {{16, 0x07FF, 0x0FFE, 1}, 0xFFFF, 1, " [S] ", "\xDE ", kAvailable},
      {{16, 0x07FF, 0x0FFE, 0}, 0xFFFF, 1, " [G] ", "\xDE ", kAvailable},
      {{16, 0x07FF, 0x0008, 0}, 0xFFFF, 1, " [C] ", "\xDE ", kAvailable},
      // Not for the window's player.
      {{16, 0x07FF, 0x0008, 0}, 0x0004, 1, " [C] ", "", kNotTheirs},
      // At higher levels only, or at lower levels only.
      {{16, 0x0004, 0x0FFE, 0}, 0xFFFF, 0x0001, " [G] ", "+ ", kAtOtherLevels},
      {{16, 0x0001, 0x0FFE, 0}, 0xFFFF, 0x0004, " [G] ", "- ", kAtOtherLevels},
  };
  for (const Case& c : cases) {
    const FunctionRowTexts row = DescribeFunctionRow(c.entry, c.players, c.levels);
    const std::string what = std::string(c.marker) + c.bullet;
    EXPECT_EQ(row.marker, c.marker) << what;
    EXPECT_EQ(row.bullet, c.bullet) << what;
    EXPECT_EQ(row.availability, c.availability) << what;
  }
}

class ShipFunctionWindowTest : public ::testing::Test {
 protected:
  ShipFunctionWindowTest() : screen_({{"Frigate"}}) {}

  // Opens the screen over `entries` for player 2 at level 0.
  ShipFunctionWindow* Open(const std::vector<FunctionEntry>& entries, int16_t damage) {
    entries_ = entries;
    ShipFunctionWindow* window = BuildShipFunctionWindow(
        entries_.data(), static_cast<int>(entries_.size()), 0x0004, 0x0001, damage, nullptr);
    OpenWindow(window, true);
    return window;
  }

  ScreenFixture screen_;
  std::vector<FunctionEntry> entries_;
};

TEST_F(ShipFunctionWindowTest, RowColoursFollowAvailabilityAndDamage) {
  // Imperial Assault, available, fails at 1% damage; cloaking for player 3 only;
  // the hyperdrive at level 2 only.
  Open({{11, 0x07FF, 0x0FFE, 0}, {16, 0x07FF, 0x0008, 0}, {6, 0x0004, 0x0FFE, 0}}, 50);
  const Lines shown = screen_.Trace();
  const int markerWidth = 5 * test::kBlockGlyphWidth + 3;
  const int bulletX = 127 + markerWidth;
  // The row (drawn after the description below the list, which starts with it).
  EXPECT_EQ(
      LinesOf(shown, "Imperial Assault").back(),
      test::TracedAt(bulletX + 2 * test::kBlockGlyphWidth + 3, 80, 3, 15, "Imperial Assault"));
  EXPECT_EQ(LinesOf(shown, kBullet), Lines{test::TracedAt(bulletX, 80, 3, 4, kBullet)});
  EXPECT_EQ(ColorOf(LinesOf(shown, " [G] ").front()), 15);
  EXPECT_EQ(ColorOf(LinesOf(shown, "Cloaking Device").front()), 1);
  EXPECT_EQ(ColorOf(LinesOf(shown, "Experimental Hyperdrive").front()), 8);
  EXPECT_EQ(LinesOf(shown, "+ "), Lines{test::TracedAt(bulletX, 112, 3, 8, "+ ")});
  // The current row stands on black, the others on grey.
  EXPECT_EQ(screen_.ui().at(490, 85), 0);
  EXPECT_EQ(screen_.ui().at(490, 101), 2);
  CloseWindow(0);
}

TEST_F(ShipFunctionWindowTest, ScrollBarOnlyForMoreThanEightFunctions) {
  for (int count : {8, 9}) {
    ShipFunctionWindow* window =
        Open(std::vector<FunctionEntry>(count, {16, 0x07FF, 0x0FFE, 0}), 0);
    View* bar = window->list->next;
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ((bar->state & sfDisabled) != 0, count <= 8) << count;
    CloseWindow(0);
  }
}

TEST_F(ShipFunctionWindowTest, TheDescriptionFollowsTheCursor) {
  screen_.devices().Key(kbDown).Key(kbEsc);
  entries_ = {{16, 0x07FF, 0x0FFE, 0}, {6, 0x07FF, 0x0004, 0}};
  ShowShipFunctions(entries_.data(), 2, 0x0004, 1, 0);
  const Lines shown = screen_.Trace();
  // The interior: the first function's description, then after Down the second's,
  // from (127, 218) on.
  const Lines at = LinesOf(shown, "Cloaking Device");
  EXPECT_NE(std::find(at.begin(), at.end(), test::TracedAt(127, 218, 3, 0, "Cloaking Device")),
            at.end());
  const Lines second = LinesOf(shown, "Experimental Hyperdrive");
  EXPECT_EQ(second.back(), test::TracedAt(127, 218, 3, 0, "Experimental Hyperdrive"));
  EXPECT_EQ(WindowCount(), 0);
}

TEST_F(ShipFunctionWindowTest, EveryClosingKeyEndsIt) {
  entries_ = {{16, 0x07FF, 0x0FFE, 0}};
  for (int16_t key : {kbEsc, kbEnter, kbF1, kbSpace}) {
    screen_.devices().Key(key);
    ShowShipFunctions(entries_.data(), 1, 0xFFFF, 1, 0);
    EXPECT_EQ(WindowCount(), 0) << key;
    EXPECT_TRUE(screen_.devices().ScriptDone()) << key;
    EXPECT_FALSE(screen_.devices().RanDry()) << key;
  }
}

}  // namespace
}  // namespace hullcat
