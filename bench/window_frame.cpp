// The frame path in the program's SDL window: a 256-colour frame converted from
// video memory and presented with the sharp scaling, beside two floors in the same
// window: the frame stretched to the same place in one copy by nearest neighbour
// (the plainest scaling), and the frame at its own size (HULLCAT_SCALE=integer,
// the bare present). Run by scripts/measure-window-frame.sh, which puts the window into full
// screen: the program prints "ready" once its window is up, takes the host's events
// (Alt+Enter among them) until a line arrives on standard input, and then prints the
// figures at the window's size then. Each figure is the best of five rounds of 200
// frames, the two ways taken in turn; wall time and the CPU time of the process (a
// renderer's own threads included).
//
//   hullcat_window_frame
#include <poll.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

#include "platform/backend/display_back_end.h"
#include "platform/display/screen_converter.h"
#include "platform/sdl/sdl_display.h"
#include "platform/video/vbe_bios.h"
#include "platform/video/video_adapter.h"
#include "platform/video/video_memory.h"

namespace {

namespace platform = hullcat::platform;

constexpr int kRounds = 5;
constexpr int kFramesPerRound = 200;
constexpr int kWarmUpFrames = 30;

double Seconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

struct Cost {
  double wallUs = 1e30;
  double cpuUs = 1e30;
};

void RandomPicture() {
  std::mt19937 random(5);
  for (int y = 0; y < platform::kScreenHeightPx; ++y) {
    for (int x = 0; x < platform::kScreenWidthPx; ++x)
      platform::StorePixel(x, y, static_cast<uint8_t>(random()));
  }
  for (int i = 0; i < 256; ++i) {
    platform::SetDac(static_cast<uint8_t>(i),
                     {static_cast<uint8_t>(random() & 63), static_cast<uint8_t>(random() & 63),
                      static_cast<uint8_t>(random() & 63)});
  }
}

// Frames converted and presented in the given way; the best round so far is kept.
void Round(platform::DisplayBackEnd& window, platform::ScreenConverter& converter,
           std::vector<uint32_t>& screen, platform::ScaleMode mode, int frames, Cost& best) {
  window.SetScaleMode(mode);
  const double wall = Seconds(CLOCK_MONOTONIC);
  const double cpu = Seconds(CLOCK_PROCESS_CPUTIME_ID);
  for (int i = 0; i < frames; ++i) {
    converter.Convert(screen.data());
    window.Present(screen.data());
  }
  best.wallUs = std::min(best.wallUs, (Seconds(CLOCK_MONOTONIC) - wall) * 1e6 / frames);
  best.cpuUs = std::min(best.cpuUs, (Seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu) * 1e6 / frames);
  window.PumpEvents();
}

bool LineWaiting() {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  return poll(&input, 1, 20) > 0;
}

}  // namespace

int main() {
  std::unique_ptr<platform::DisplayBackEnd> window = platform::CreateSdlDisplay();
  platform::VbeSetMode(platform::kVesaMode640x480, nullptr);
  if (!window->ShowMode(platform::CurrentVideoMode())) return 1;
  RandomPicture();
  platform::ScreenConverter converter;
  std::vector<uint32_t> screen(platform::kScreenPixels);
  converter.Convert(screen.data());
  window->Present(screen.data());
  std::printf("ready\n");
  std::fflush(stdout);
  while (!LineWaiting()) {
    window->PumpEvents();
    if (window->TakeRedrawRequest()) window->Present(screen.data());
  }
  window->PumpEvents();

  const platform::ScaleMode modes[] = {platform::ScaleMode::kSharp, platform::ScaleMode::kStretch,
                                       platform::ScaleMode::kInteger};
  Cost costs[3];
  for (int m = 0; m < 3; ++m)
    Round(*window, converter, screen, modes[m], kWarmUpFrames, costs[m]);
  for (Cost& cost : costs)
    cost = Cost{};
  for (int round = 0; round < kRounds; ++round) {
    for (int m = 0; m < 3; ++m)
      Round(*window, converter, screen, modes[m], kFramesPerRound, costs[m]);
  }
  const Cost& sharp = costs[0];
  const char* const names[] = {"frame (convert + present), sharp", "floor: one nearest stretch",
                               "floor: the frame at its own size"};
  for (int m = 0; m < 3; ++m) {
    std::printf("%-34s %8.1f us wall %8.1f us CPU", names[m], costs[m].wallUs, costs[m].cpuUs);
    if (m > 0) {
      std::printf("   sharp / floor %5.2fx wall %5.2fx CPU", sharp.wallUs / costs[m].wallUs,
                  sharp.cpuUs / costs[m].cpuUs);
    }
    std::printf("\n");
  }
  window->ShowMode(platform::VideoMode::kText);
  return 0;
}
