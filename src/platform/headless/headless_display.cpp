#include "platform/headless/headless_display.h"

#include <optional>

#include "platform/headless/input_player.h"
#include "platform/host/clock.h"

namespace hullcat::platform {

namespace {

class HeadlessDisplay final : public DisplayBackEnd {
 public:
  HeadlessDisplay(std::vector<ScriptStep> script, ShotWriter shot)
      : player_(std::move(script), shot) {}

  bool ShowMode(VideoMode) override { return true; }
  // The script moves on once per timer tick, however often the display is served
  // within one tick.
  void PumpEvents() override {
    const uint32_t now = BiosTicks();
    if (lastTick_ == now) return;
    lastTick_ = now;
    player_.Tick();
  }
  // The virtual clock never waits: the program's idle poll moves it on instead.
  void WaitForEvents(uint32_t) override {}
  bool TakeRedrawRequest() override { return false; }
  void Present(const uint32_t*) override {}

 private:
  InputPlayer player_;
  std::optional<uint32_t> lastTick_;
};

}  // namespace

std::unique_ptr<DisplayBackEnd> CreateHeadlessDisplay(std::vector<ScriptStep> script,
                                                      ShotWriter shot) {
  return std::make_unique<HeadlessDisplay>(std::move(script), shot);
}

}  // namespace hullcat::platform
