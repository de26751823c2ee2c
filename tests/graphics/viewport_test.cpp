/*
 * Checks that visibility and clip intersection shift their coordinates by the origin; the cases
 * save and restore the viewport because they change global drawing state.
 */
#include "graphics/viewport.h"

#include <gtest/gtest.h>

#include "graphics/draw_state.h"

namespace hullcat {
namespace {

TEST(Viewport, RectVisibleNormalisesAndShiftsByTheOrigin) {
  Viewport saved;
  SaveViewport(saved);
  SetOrigin(0, 0);
  SetClip(5, 5, 10, 10);
  EXPECT_TRUE(RectVisible(10, 10, 5, 5));
  EXPECT_TRUE(RectVisible(0, 0, 5, 5));
  EXPECT_FALSE(RectVisible(0, 0, 4, 4));
  SetOrigin(100, 0);
  // 5 to 10 becomes 105 to 110, right of the clip edge at 10.
  EXPECT_FALSE(RectVisible(5, 5, 10, 10));
  EXPECT_TRUE(RectVisible(-95, 5, -90, 10));
  RestoreViewport(saved);
}

TEST(Viewport, IntersectClipMayLeaveNothing) {
  Viewport saved;
  SaveViewport(saved);
  SetOrigin(10, 20);
  SetClip(0, 0, 639, 479);
  IntersectClip(0, 0, 100, 100);
  EXPECT_EQ(pen.clipLeft, 10);
  EXPECT_EQ(pen.clipTop, 20);
  EXPECT_EQ(pen.clipRight, 110);
  EXPECT_EQ(pen.clipBottom, 120);
  IntersectClip(200, 0, 300, 10);
  // Left becomes 210 while right stays 110: an empty clip.
  EXPECT_GT(pen.clipLeft, pen.clipRight);
  EXPECT_FALSE(RectVisible(0, 0, 639, 479));
  RestoreViewport(saved);
}

}  // namespace
}  // namespace hullcat
