// The idle poll of the headless back end: what one turn of the event loop's wait
// costs when nothing happens (the pointer shown, a key read that finds none and lets
// the virtual clock move on one tick, the mouse read), the display served on the
// way, beside the plainest code that lets a virtual tick pass (the clock moved on
// and read). One iteration is one virtual second: 18 ticks.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "devices/keyboard.h"
#include "devices/mouse_driver.h"
#include "floor_report.h"
#include "graphics/draw_state.h"
#include "graphics/drawing.h"
#include "graphics/vga16_driver.h"
#include "platform/display/display.h"
#include "platform/host/clock.h"
#include "platform/host/quit_request.h"
#include "platform/video/video_adapter.h"

namespace hullcat::bench {
namespace {

constexpr char kFloor[] = "idle/floor: 18 virtual ticks pass";
constexpr int kTicksPerSecond = 18;

void Floor(benchmark::State& state) {
  platform::UseVirtualClock(true);
  for (auto _ : state) {
    for (int tick = 0; tick < kTicksPerSecond; ++tick) {
      platform::AdvanceVirtualClock();
      benchmark::DoNotOptimize(platform::BiosTicks());
    }
  }
  platform::UseVirtualClock(false);
}

// An input script that only waits, for longer than any run: without one the display
// would ask the program to end at once, and every read would be ESC without a wait.
std::string WaitingScript() {
  char path[] = "/tmp/hullcat-idle-XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) return "";
  std::string text;
  for (int i = 0; i < 100; ++i)
    text += "wait 1000000\n";
  const bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  close(fd);
  return written ? path : "";
}

void HeadlessIdlePoll(benchmark::State& state) {
  const std::string script = WaitingScript();
  if (script.empty()) {
    state.SkipWithError("no input script");
    return;
  }
  setenv("HULLCAT_VIDEO", "headless", 1);
  setenv("HULLCAT_INPUT", script.c_str(), 1);
  unsetenv("HULLCAT_SCREENSHOT");
  platform::StartDisplay();
  std::remove(script.c_str());
  // An earlier headless run without a script may have asked the program to end.
  platform::ClearQuitRequest();
  Vga16Driver* engine = Vga16Driver::Create(platform::kBiosModeVga16);
  SetActiveDriver(engine);
  SetMouseDriver(MouseDriver::Create());
  const uint32_t before = BiosTicks();
  for (auto _ : state) {
    for (int tick = 0; tick < kTicksPerSecond; ++tick) {
      ShowMouseCursor();
      benchmark::DoNotOptimize(ReadKeyMapped());
      int16_t x = 0;
      int16_t y = 0;
      uint8_t buttons = 0;
      GetMouseState(x, y, buttons);
      benchmark::DoNotOptimize(buttons);
    }
  }
  if (BiosTicks() - before != state.iterations() * kTicksPerSecond)
    state.SkipWithError("an idle poll did not let one tick pass");
  SetMouseDriver(nullptr);
  SetActiveDriver(nullptr);
  delete engine;
  platform::StopDisplay();
  platform::ClearQuitRequest();
}

benchmark::internal::Benchmark* const kRegistered[] = {
    Register(kFloor, Floor)->Unit(benchmark::kMicrosecond),
    Register("idle/headless wait: one virtual second (18 polls)", HeadlessIdlePoll, kFloor)
        ->Unit(benchmark::kMicrosecond),
};

}  // namespace
}  // namespace hullcat::bench
