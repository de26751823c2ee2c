// The frame path: one 640 x 480 frame converted for display in each mode, and the
// whole present step, beside the plainest conversion there is (one look-up a pixel
// in a 256-entry table of colours, from one byte a pixel into 32-bit pixels).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "floor_report.h"
#include "platform/display/display.h"
#include "platform/display/screen_converter.h"
#include "platform/host/clock.h"
#include "platform/video/vbe_bios.h"
#include "platform/video/video_adapter.h"
#include "platform/video/video_memory.h"

namespace hullcat::bench {
namespace {

namespace platform = hullcat::platform;

constexpr char kFloor[] = "frame/floor: 256-entry table loop";

void RandomPicture(int width, int height) {
  std::mt19937 random(5);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x)
      platform::StorePixel(x, y, static_cast<uint8_t>(random()));
  }
  for (int i = 0; i < 256; ++i) {
    platform::SetDac(static_cast<uint8_t>(i),
                     {static_cast<uint8_t>(random() & 63), static_cast<uint8_t>(random() & 63),
                      static_cast<uint8_t>(random() & 63)});
  }
}

// The plainest conversion: one look-up a pixel, nothing else.
__attribute__((noinline)) void PlainConversion(const uint8_t* pixels, const uint32_t* table,
                                               uint32_t* screen, size_t count) {
  for (size_t i = 0; i < count; ++i)
    screen[i] = table[pixels[i]];
}

void Floor(benchmark::State& state) {
  std::mt19937 random(5);
  std::vector<uint8_t> pixels(platform::kScreenPixels);
  for (uint8_t& p : pixels)
    p = static_cast<uint8_t>(random());
  uint32_t table[256];
  for (uint32_t& t : table)
    t = random() & 0xFFFFFF;
  std::vector<uint32_t> screen(platform::kScreenPixels);
  for (auto _ : state) {
    PlainConversion(pixels.data(), table, screen.data(), screen.size());
    benchmark::DoNotOptimize(screen.data());
    benchmark::ClobberMemory();
  }
}

enum class Mode { kVga16, kVesa, kTitle };

void SetMode(Mode mode) {
  switch (mode) {
    case Mode::kVga16:
      platform::BiosSetMode(platform::kBiosModeVga16);
      RandomPicture(640, 480);
      break;
    case Mode::kVesa:
      platform::VbeSetMode(platform::kVesaMode640x480, nullptr);
      RandomPicture(640, 480);
      break;
    case Mode::kTitle:
      platform::BiosSetMode(platform::kBiosModeTitle);
      RandomPicture(320, 200);
      break;
  }
}

template <Mode mode>
void Convert(benchmark::State& state) {
  SetMode(mode);
  platform::ScreenConverter converter;
  std::vector<uint32_t> screen(platform::kScreenPixels);
  for (auto _ : state) {
    converter.Convert(screen.data());
    benchmark::DoNotOptimize(screen.data());
    benchmark::ClobberMemory();
  }
  platform::BiosSetMode(platform::kBiosModeText);
}

// A frame after a palette change: the colour table is built again first.
void ConvertAfterPaletteChange(benchmark::State& state) {
  SetMode(Mode::kVesa);
  platform::ScreenConverter converter;
  std::vector<uint32_t> screen(platform::kScreenPixels);
  uint8_t level = 0;
  for (auto _ : state) {
    platform::SetDac(7, {level, level, level});
    level = static_cast<uint8_t>((level + 1) & 63);
    converter.Convert(screen.data());
    benchmark::DoNotOptimize(screen.data());
    benchmark::ClobberMemory();
  }
  platform::BiosSetMode(platform::kBiosModeText);
}

// The whole present step of the headless display after the picture changed: the
// frame pacing, the conversion and the hand-over to the back end.
template <Mode mode>
void PresentStep(benchmark::State& state) {
  setenv("HULLCAT_VIDEO", "headless", 1);
  unsetenv("HULLCAT_INPUT");
  unsetenv("HULLCAT_SCREENSHOT");
  platform::StartDisplay();
  SetMode(mode);
  const uint32_t before = platform::PresentedFrameCount();
  for (auto _ : state) {
    platform::NoteVideoChange();
    platform::IdleUntilNextTick();
  }
  if (platform::PresentedFrameCount() - before != state.iterations())
    state.SkipWithError("not every step presented a frame");
  platform::BiosSetMode(platform::kBiosModeText);
  platform::StopDisplay();
}

benchmark::internal::Benchmark* const kRegistered[] = {
    Register(kFloor, Floor)->Unit(benchmark::kMicrosecond),
    Register("frame/convert 16 colours (planes)", Convert<Mode::kVga16>, kFloor)
        ->Unit(benchmark::kMicrosecond),
    Register("frame/convert VESA 256 colours", Convert<Mode::kVesa>, kFloor)
        ->Unit(benchmark::kMicrosecond),
    Register("frame/convert title 320x200", Convert<Mode::kTitle>, kFloor)
        ->Unit(benchmark::kMicrosecond),
    Register("frame/convert VESA after a palette change", ConvertAfterPaletteChange, kFloor)
        ->Unit(benchmark::kMicrosecond),
    Register("frame/present step, 16 colours", PresentStep<Mode::kVga16>, kFloor)
        ->Unit(benchmark::kMicrosecond),
    Register("frame/present step, VESA", PresentStep<Mode::kVesa>, kFloor)
        ->Unit(benchmark::kMicrosecond),
};

}  // namespace
}  // namespace hullcat::bench
