// The mouse pointer and the keyboard as the program reads them: a grey 16-colour
// screen with the program's own pointer, polled the way the event loop polls (the
// pointer shown, a key read, the mouse read), reporting every key and every change
// of the mouse until ESC, which is also what every key read gives once the program
// is asked to end from outside (its window closed, the end of the input script, a
// termination signal). For each mouse report it names the host pointer's place and
// the colour under the pointer's tip (0, the arrow's outline, when the pointer is
// drawn exactly there). Run by hand under a real display it is a check of the
// pointer against the host's.
//
// For the idle measure (scripts/measure-idle.sh): `pointer_probe count N` polls the
// same way for N seconds (after a second to settle) and reports the CPU time that
// took; `pointer_probe floor N`
// does the plainest thing that wakes as often (a sleep until each timer tick),
// without display or devices, and reports the same.
#include <sys/resource.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "devices/keyboard.h"
#include "devices/mouse_driver.h"
#include "graphics/draw_state.h"
#include "graphics/drawing.h"
#include "graphics/palette.h"
#include "graphics/vga16_driver.h"
#include "platform/display/display.h"
#include "platform/host/clock.h"
#include "platform/host/quit_request.h"
#include "platform/host/runtime.h"
#include "platform/input/mouse_state.h"
#include "platform/sdl/sdl_display.h"
#include "platform/video/video_adapter.h"

namespace {

using namespace hullcat;

constexpr uint16_t kEsc = 27;
constexpr uint8_t kGrey = 7;
constexpr int16_t kWorkRows = 820;

void Say(const char* format, auto... values) {
  std::printf(format, values...);
  std::fflush(stdout);
}

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double WallSeconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

void ReportIdle(long polls, double cpuStart, double wallStart) {
  Say("idle %ld polls, %.1f ms CPU in %.2f s\n", polls, 1000 * (CpuSeconds() - cpuStart),
      WallSeconds() - wallStart);
}

// A sleep until each tick of the BIOS clock, for `seconds`.
[[noreturn]] void Floor(long seconds) {
  const double cpuStart = CpuSeconds();
  const double wallStart = WallSeconds();
  const uint32_t start = platform::BiosTicks();
  long polls = 0;
  while (platform::BiosTicks() - start < static_cast<uint32_t>(seconds * 182 / 10)) {
    const uint32_t micros = platform::MicrosUntilNextTick();
    timespec pause{0, static_cast<long>(micros) * 1000};
    nanosleep(&pause, nullptr);
    ++polls;
  }
  ReportIdle(polls, cpuStart, wallStart);
  platform::Halt(0);
}

}  // namespace

int main(int argc, char** argv) {
  const bool countOnly = argc > 1 && std::strcmp(argv[1], "count") == 0;
  const long seconds = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 0;
  if (argc > 1 && std::strcmp(argv[1], "floor") == 0) Floor(seconds);
  platform::InstallFaultHandlers();
  platform::InstallQuitSignals();
  platform::SetWindowBackEnd(platform::CreateSdlDisplay);
  platform::StartDisplay();

  Vga16Driver* engine = Vga16Driver::Create(platform::kBiosModeVga16);
  if (engine == nullptr) {
    Say("refused\n");
    platform::Halt(1);
  }
  SetActiveDriver(engine);
  ApplyPalette();
  engine->FillRect(0, 0, 639, 479, kSolidPattern, kGrey, kWriteReplace);
  SetMouseDriver(MouseDriver::Create());
  SetMouseShape(kArrowShape, 0, 0);
  engine->height = kWorkRows;
  Say("waiting\n");

  // The count starts once the first frame is out and the window settled.
  constexpr uint32_t kWarmUpTicks = 18;
  uint32_t start = BiosTicks();
  double cpuStart = CpuSeconds();
  double wallStart = WallSeconds();
  long polls = 0;
  bool warm = !countOnly;
  int16_t lastX = -1;
  int16_t lastY = -1;
  uint8_t lastButtons = 0;
  for (;;) {
    ShowMouseCursor();
    const uint16_t key = ReadKeyMapped();
    ++polls;
    if (!warm && BiosTicks() - start >= kWarmUpTicks) {
      warm = true;
      start = BiosTicks();
      cpuStart = CpuSeconds();
      wallStart = WallSeconds();
      polls = 0;
    }
    if (warm && countOnly && BiosTicks() - start >= static_cast<uint32_t>(seconds * 182 / 10))
      break;
    if (key != 0) {
      if (!countOnly) Say("key %04X\n", key);
      if (key == kEsc) break;
      continue;
    }
    int16_t x = 0;
    int16_t y = 0;
    uint8_t buttons = 0;
    GetMouseState(x, y, buttons);
    if (countOnly) continue;
    if (x != lastX || y != lastY || buttons != lastButtons || mouse.wheelDelta != 0) {
      const platform::MousePoint host = platform::MousePointerPosition();
      Say("mouse %d %d buttons %d wheel %d host %d %d tip %d\n", x, y, buttons, mouse.wheelDelta,
          host.x, host.y, engine->GetPixel(x, y));
      lastX = x;
      lastY = y;
      lastButtons = buttons;
      mouse.wheelDelta = 0;
    }
  }
  HideMouseCursor();
  SetMouseDriver(nullptr);
  SetActiveDriver(nullptr);
  delete engine;
  if (countOnly) ReportIdle(polls, cpuStart, wallStart);
  if (countOnly) Say("frames %u\n", platform::PresentedFrameCount());
  Say("done%s\n", platform::QuitRequested() ? ", asked to end" : "");
  platform::Halt(0);
}
