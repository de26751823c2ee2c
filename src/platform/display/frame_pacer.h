// When the display presents a frame: only when the picture or the palette changed
// (the adapter's change counter moved) or the host asked for the picture again, and
// never sooner than a sixtieth of a second after the previous frame. A frame that is
// not yet due stays due, so that it goes out at the next chance.
#pragma once

#include <cstdint>

namespace hullcat::platform {

class FramePacer {
 public:
  static constexpr uint64_t kMinFrameIntervalUs = 1000000 / 60;

  bool Due(uint32_t changeCount, uint64_t nowUs) const;
  void Presented(uint32_t changeCount, uint64_t nowUs);
  // A frame waits to go out (the picture changed, or a redraw was asked for), due or
  // not yet.
  bool Waiting(uint32_t changeCount) const {
    return !presentedOnce_ || changeCount != presentedCount_ || redrawRequested_;
  }
  // The host needs the picture again (window exposed or resized).
  void RequestRedraw() { redrawRequested_ = true; }
  // The next frame is due at once, whatever the counter says (a new mode is shown).
  void Reset() { *this = FramePacer{}; }

 private:
  bool presentedOnce_ = false;
  bool redrawRequested_ = false;
  uint32_t presentedCount_ = 0;
  uint64_t presentedAtUs_ = 0;
};

}  // namespace hullcat::platform
