/*
 * Feeds the frame pacer change counters and times in microseconds, so that no test waits on a real
 * clock. The order of calls is the contract: ask Due, and call Presented only when a frame really
 * goes out. Presented records the counter and the time, so a change that Due turns down is still
 * pending at the next call.
 */
#include "platform/display/frame_pacer.h"

#include <gtest/gtest.h>

namespace hullcat::platform {
namespace {

constexpr uint64_t kFrame = FramePacer::kMinFrameIntervalUs;

// A run of service calls: the change counter and the time at each, and whether a
// frame goes out; a frame that goes out is presented.
struct Step {
  uint32_t changes;
  uint64_t timeUs;
  bool redraw;
  bool presents;
};

void RunSteps(const char* name, std::initializer_list<Step> steps) {
  FramePacer pacer;
  int i = 0;
  for (const Step& step : steps) {
    if (step.redraw) pacer.RequestRedraw();
    const bool due = pacer.Due(step.changes, step.timeUs);
    EXPECT_EQ(due, step.presents) << name << ", step " << i;
    if (due) pacer.Presented(step.changes, step.timeUs);
    ++i;
  }
}

TEST(FramePacer, PresentsChangesAtMostSixtyTimesASecond) {
  RunSteps("first frame at once", {{7, 1000, false, true}});
  RunSteps("nothing changed",
           {{7, 0, false, true}, {7, kFrame, false, false}, {7, 10 * kFrame, false, false}});
  // Change 2 comes one microsecond too early. It goes out with change 3 at kFrame, and the same
  // counter later brings no further frame.
  RunSteps("a change waits for its turn and is not lost", {{1, 0, false, true},
                                                           {2, kFrame - 1, false, false},
                                                           {3, kFrame, false, true},
                                                           {3, 3 * kFrame, false, false}});
  RunSteps("many changes, one frame", {{1, 0, false, true}, {9, 5 * kFrame, false, true}});
  RunSteps("a redraw request needs no change and waits its turn too",
           {{1, 0, false, true},
            {1, 10, true, false},
            {1, kFrame, false, true},
            {1, 2 * kFrame, false, false}});
  // Time 0 lies before the last frame at 5 * kFrame. Waiting for the clock to catch up would
  // freeze the picture until 6 * kFrame.
  RunSteps("a clock that went back does not hold frames",
           {{1, 5 * kFrame, false, true}, {2, 0, false, true}});
}

TEST(FramePacer, ResetMakesTheNextFrameDueAtOnce) {
  FramePacer pacer;
  // Records a frame without asking Due first, so at 1001 there is neither a change nor a full
  // interval. Reset must clear both obstacles.
  pacer.Presented(4, 1000);
  EXPECT_FALSE(pacer.Due(4, 1001));
  pacer.Reset();
  EXPECT_TRUE(pacer.Due(4, 1001));
}

}  // namespace
}  // namespace hullcat::platform
