#include "platform/display/frame_pacer.h"

namespace hullcat::platform {

bool FramePacer::Due(uint32_t changeCount, uint64_t nowUs) const {
  if (!presentedOnce_) return true;
  if (changeCount == presentedCount_ && !redrawRequested_) return false;
  // A clock that went backwards must not hold the picture back for good.
  return nowUs < presentedAtUs_ || nowUs - presentedAtUs_ >= kMinFrameIntervalUs;
}

void FramePacer::Presented(uint32_t changeCount, uint64_t nowUs) {
  presentedOnce_ = true;
  redrawRequested_ = false;
  presentedCount_ = changeCount;
  presentedAtUs_ = nowUs;
}

}  // namespace hullcat::platform
