#include "graphics/value_bar.h"

#include <gtest/gtest.h>

#include <climits>

#include "support/small_screen.h"

namespace hullcat {
namespace {

using test::SmallScreen;

TEST(ValueBar, LengthAgainstTheLargest) {
  struct Case {
    int32_t value, largest;
    int width, length;
  };
  const Case cases[] = {
      {50, 100, 40, 20},
      {100, 100, 40, 40},
      {150, 100, 40, 40},  // never past the track
      {1, 1000, 40, 1},
      {12, 1000, 40, 1},  // any value above 0 shows
      {0, 100, 40, 0},
      {-5, 100, 40, 0},  // nothing at 0 or below
      {5, 0, 40, 0},
      {5, -10, 40, 0},
      {5, 10, 0, 0},  // no scale, no track
      {2, 3, 40, 27},
      {1, 3, 40, 13},  // rounded to nearest
      {INT32_MAX - 1, INT32_MAX, 600, 600},
      {32767, 65534, 600, 300},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BarLengthPx(c.value, c.largest, c.width), c.length)
        << c.value << " of " << c.largest << " on " << c.width;
  }
}

TEST(ValueBar, DrawsTheBarOverItsWholeTrack) {
  SmallScreen screen(12, 3);
  screen.Fill(7);
  DrawValueBar(1, 1, 10, 1, 100, 100, 3, 1);
  DrawValueBar(1, 1, 10, 1, 30, 100, 3, 1);  // a shorter bar over a longer one
  EXPECT_EQ(screen.Row(0, 7), "............");
  EXPECT_EQ(screen.Row(1, 7), ".3331111111.");
  EXPECT_EQ(screen.Row(2, 7), "............");
  DrawValueBar(1, 2, 10, 1, -4, 100, 3, 1);  // a negative value: the empty track
  EXPECT_EQ(screen.Row(2, 7), ".1111111111.");
}

}  // namespace
}  // namespace hullcat
