// The pen guard: the pen of the code around a nested drawing comes back whole, at
// each level of nesting, however the nested code leaves its scope.
#include "graphics/pen_guard.h"
#include "graphics/draw_state.h"

#include <gtest/gtest.h>

namespace hullcat {
namespace {

// A pen unlike the start values in every field, so that a field left as the nested
// code set it, or put back to its start value, shows.
Pen OddPen() {
  Pen odd;
  odd.drawColor = 7;
  odd.writeMode = kWriteXor;
  odd.linePattern = 0x0F;
  odd.lineWidth = 3;
  odd.fillPattern[5] = 0x42;
  odd.originX = 10;
  odd.originY = -4;
  odd.clipLeft = 1;
  odd.clipTop = 2;
  odd.clipRight = 300;
  odd.clipBottom = 200;
  odd.pictureColorBase = 128;
  odd.textAlignH = 2;
  odd.textAlignV = 1;
  odd.currentFont = 3;
  odd.textAccentColor = 9;
  odd.textBackColor = 4;
  odd.clipText = true;
  return odd;
}

void DrawNested(bool leaveEarly) {
  const PenGuard keep;
  pen = {};
  {
    const PenGuard inner;
    pen.drawColor = 1;
    pen.fillPattern[0] = 0;
    if (leaveEarly) return;
  }
  EXPECT_EQ(pen, Pen{}) << "the inner guard puts back the pen of the middle level";
  pen.clipText = true;
}

TEST(PenGuard, PutsBackTheWholePenAtEachLevelHoweverTheScopeIsLeft) {
  for (bool leaveEarly : {false, true}) {
    pen = OddPen();
    DrawNested(leaveEarly);
    EXPECT_EQ(pen, OddPen()) << "leave early: " << leaveEarly;
  }
}

}  // namespace
}  // namespace hullcat
