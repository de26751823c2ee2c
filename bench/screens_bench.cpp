// The screens as a player meets them, with the program's own code, fonts, tiles and
// built-in ship list, each step ending with the frame converted for display:
//   - the main screen drawn whole, beside the floor of copying the finished screen's
//     pixels into video memory as one block and converting that frame;
//   - opening the ship list screen (the list of all ships, over a hundred hulls),
//     and one cursor step in that list, within the page and where it scrolls the
//     list, each beside the conversion of one frame alone.
// In the 256-colour mode the program starts in, and the cursor step also in the
// 16-colour mode.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "floor_report.h"
#include "graphics/draw_state.h"
#include "graphics/drawing.h"
#include "graphics/graphics_driver.h"
#include "graphics/graphics_mode.h"
#include "graphics/viewport.h"
#include "hullfunc/assignment_store.h"
#include "hullfunc/definition_file.h"
#include "io/resource_file.h"
#include "io/stream.h"
#include "platform/display/screen_converter.h"
#include "platform/host/clock.h"
#include "platform/host/dos_files.h"
#include "platform/video/vbe_bios.h"
#include "platform/video/vesa_memory.h"
#include "platform/video/video_adapter.h"
#include "program_data.h"
#include "shell/browse_state.h"
#include "shell/hook_setup.h"
#include "shell/main_window.h"
#include "shell/ship_list_window.h"
#include "shiplist/component_files.h"
#include "shiplist/hull_file.h"
#include "shiplist/race_names.h"
#include "shiplist/ship_list.h"
#include "shiplist/shiplist_state.h"
#include "shiplist/short_names.h"
#include "shiplist/sorted_ship_list.h"
#include "ui/ui_state.h"
#include "ui/widgets/list_box.h"
#include "ui/window_stack.h"
#include "util/program_settings.h"

namespace hullcat::bench {
namespace {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

// The program's data, with the program's hooks installed as its start-up does.
bool OpenScreenData() {
  InstallProgramHooks();
  return OpenProgramData();
}

// Graphics started as the program starts them, with the main screen open; the other
// screens open above it.
class Screens {
 public:
  explicit Screens(bool colors256) {
    platform::VbeConfiguration() = {};
    settings.optWindows = settings.optForce256 = false;
    settings.optVga16 = !colors256;
    InitGraphics(false, 0);
    ResetClip();
    BuildMainWindow();
  }
  ~Screens() {
    while (ui.topWindow != nullptr)
      CloseWindow(0);
    ForgetMainWindow();
    DoneGraphics();
    platform::VbeConfiguration() = {};
  }
  Screens(const Screens&) = delete;
  Screens& operator=(const Screens&) = delete;
};

// The screen as it is now, read back through the drawing engine.
std::vector<uint8_t> CaptureScreen() {
  std::vector<uint8_t> pixels(static_cast<size_t>(kScreenWidth) * kScreenHeight);
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x)
      pixels[static_cast<size_t>(y) * kScreenWidth + x] = drawing.activeDriver->GetPixel(x, y);
  }
  return pixels;
}

void Convert(platform::ScreenConverter& converter, std::vector<uint32_t>& frame) {
  converter.Convert(frame.data());
  benchmark::DoNotOptimize(frame.data());
  benchmark::ClobberMemory();
}

// The floor of a whole screen: its finished pixels copied straight into the video
// memory (as one block, past the card's windows), then the frame converted.
void WholeScreenFloor(benchmark::State& state) {
  if (!OpenScreenData()) return state.SkipWithError("no HULLCAT.RES in the build directory");
  Screens screens(true);
  const std::vector<uint8_t> finished = CaptureScreen();
  platform::VesaMemory* memory = platform::VesaHardware();
  if (memory == nullptr || memory->Size() < finished.size())
    return state.SkipWithError("no VESA memory");
  platform::ScreenConverter converter;
  std::vector<uint32_t> frame(platform::kScreenPixels);
  for (auto _ : state) {
    std::memcpy(memory->MutableLinear(), finished.data(), finished.size());
    platform::NoteVideoChange();
    Convert(converter, frame);
  }
}

void MainScreenDraw(benchmark::State& state) {
  if (!OpenScreenData()) return state.SkipWithError("no HULLCAT.RES in the build directory");
  Screens screens(true);
  platform::ScreenConverter converter;
  std::vector<uint32_t> frame(platform::kScreenPixels);
  for (auto _ : state) {
    shell.mainWindow->Draw();
    Convert(converter, frame);
  }
}

void OpenShipListScreen(benchmark::State& state) {
  if (!OpenScreenData()) return state.SkipWithError("no HULLCAT.RES in the build directory");
  Screens screens(true);
  SetChosenRaceItem(kAllShipsItem);
  platform::ScreenConverter converter;
  std::vector<uint32_t> frame(platform::kScreenPixels);
  int listed = 0;
  for (auto _ : state) {
    ShipListWindow* window = BuildShipListWindow(0);
    if (window == nullptr) return state.SkipWithError("no memory for the ship list screen");
    OpenWindow(window, true);
    Convert(converter, frame);
    state.PauseTiming();
    listed = ships.shipListCount;
    CloseWindow(0);
    state.ResumeTiming();
  }
  state.counters["hulls"] = listed;
}

// One press of the cursor key in the list of all ships: within the page (the old
// and the new row, the detail panel of the new hull) or at its bottom edge, where
// the list scrolls by a row (every row redrawn); then the frame that shows it.
template <bool colors256, bool scrolls>
void CursorStep(benchmark::State& state) {
  if (!OpenScreenData()) return state.SkipWithError("no HULLCAT.RES in the build directory");
  Screens screens(colors256);
  SetChosenRaceItem(kAllShipsItem);
  ShipListWindow* window = BuildShipListWindow(0);
  if (window == nullptr) return state.SkipWithError("no memory for the ship list screen");
  OpenWindow(window, true);
  platform::ScreenConverter converter;
  std::vector<uint32_t> frame(platform::kScreenPixels);
  ListBox& list = *window->list;
  const int count = ships.shipListCount;
  const int rows = list.VisibleRows();
  int step = 0;
  for (auto _ : state) {
    if (scrolls) {
      // Down from the last visible row; back to the top once the list has run out.
      const int next = list.current >= count ? 1 : list.topItem + rows;
      list.SetCurrent(next, 1);
    } else {
      list.SetCurrent(rows / 2 + (step++ & 1), 1);
    }
    Convert(converter, frame);
  }
  state.counters["hulls"] = count;
}

template <bool colors256>
void FrameAlone(benchmark::State& state) {
  if (!OpenScreenData()) return state.SkipWithError("no HULLCAT.RES in the build directory");
  Screens screens(colors256);
  platform::ScreenConverter converter;
  std::vector<uint32_t> frame(platform::kScreenPixels);
  for (auto _ : state)
    Convert(converter, frame);
}

constexpr char kWholeFloor[] = "screens/floor: finished screen copied in, one frame converted";
constexpr char kFrame256[] = "screens/one frame conversion, 256 colours";
constexpr char kFrame16[] = "screens/one frame conversion, 16 colours";

const int kRegistered[] = {
    (Register(kWholeFloor, WholeScreenFloor)->Unit(benchmark::kMicrosecond), 0),
    (Register("screens/main screen full draw", MainScreenDraw, kWholeFloor)
         ->Unit(benchmark::kMicrosecond),
     0),
    (Register("screens/opening the ship list screen", OpenShipListScreen, kFrame256)
         ->Unit(benchmark::kMicrosecond),
     0),
    (Register(kFrame256, FrameAlone<true>)->Unit(benchmark::kMicrosecond), 0),
    (Register("screens/cursor step in the ship list, 256 colours", CursorStep<true, false>,
              kFrame256)
         ->Unit(benchmark::kMicrosecond),
     0),
    (Register("screens/cursor step scrolling the ship list, 256 colours", CursorStep<true, true>,
              kFrame256)
         ->Unit(benchmark::kMicrosecond),
     0),
    (Register(kFrame16, FrameAlone<false>)->Unit(benchmark::kMicrosecond), 0),
    (Register("screens/cursor step in the ship list, 16 colours", CursorStep<false, false>,
              kFrame16)
         ->Unit(benchmark::kMicrosecond),
     0),
    (Register("screens/cursor step scrolling the ship list, 16 colours", CursorStep<false, true>,
              kFrame16)
         ->Unit(benchmark::kMicrosecond),
     0),
};

}  // namespace
}  // namespace hullcat::bench
