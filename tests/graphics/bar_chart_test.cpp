#include "graphics/bar_chart.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/small_screen.h"

namespace hullcat {
namespace {

TEST(BarChart, BarLengths) {
  struct Case {
    int64_t value, largest;
    int track;
    int length;
  };
  for (const Case& c : std::vector<Case>{
           {0, 100, 50, 0},
           {-5, 100, 50, 0},
           {5, 0, 50, 0},  // a set of zeros
           {5, -3, 50, 0},
           {100, 100, 50, 50},
           {120, 100, 50, 50},
           {1, 100, 50, 1},  // shows, though below half a pixel
           {50, 100, 50, 25},
           {99, 100, 50, 49},  // rounded down: only the largest fills the track
           {4294967294, 4294967295, 160, 159},
           {115, 4294967295, 160, 1},
           {65535, 65535, 0, 0},
       }) {
    EXPECT_EQ(BarLength(c.value, c.largest, c.track), c.length)
        << c.value << " of " << c.largest << " in " << c.track;
  }
}

// A 10 x 4 bar: the sunken frame (dark top and left in 0, light bottom and right in
// 15), 8 x 2 inside; a shorter bar over a longer one leaves the track clear.
TEST(BarChart, DrawBarFillsTheTrackAndClearsTheRest) {
  test::SmallScreen screen(10, 4);
  screen.Fill(9);
  ASSERT_EQ(BarTrackLength(0, 9), 8);
  DrawBar(0, 0, 9, 3, 6, {3, 1});
  EXPECT_EQ(screen.Row(0, 0xFF), "000000000F");
  EXPECT_EQ(screen.Row(1, 0xFF), "033333311F");
  EXPECT_EQ(screen.Row(2, 0xFF), "033333311F");
  EXPECT_EQ(screen.Row(3, 0xFF), "FFFFFFFFFF");
  DrawBar(0, 0, 9, 3, 2, {3, 1});
  EXPECT_EQ(screen.Row(1, 0xFF), "033111111F");
  DrawBar(0, 0, 9, 3, 0, {3, 1});
  EXPECT_EQ(screen.Row(2, 0xFF), "011111111F");
  DrawBar(0, 0, 9, 3, 99, {3, 1});  // never beyond the track
  EXPECT_EQ(screen.Row(2, 0xFF), "033333333F");
}

}  // namespace
}  // namespace hullcat
