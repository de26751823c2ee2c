// The display engines at work: a full redraw of the ship list screen's detail panel
// and of its 20-row list (class icons and text fields), on the engines of the two
// adapters and on the memory surface of the same colours, which is each one's
// floor; and a cursor step (two list rows and the detail panel redrawn, then the
// frame converted for display), beside the conversion of one frame alone. The
// fonts, tiles and built-in ship list come from the build's resource file.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "floor_report.h"
#include "graphics/draw_state.h"
#include "graphics/drawing.h"
#include "graphics/frames.h"
#include "graphics/graphics_mode.h"
#include "graphics/surface_driver.h"
#include "graphics/text.h"
#include "graphics/viewport.h"
#include "hullfunc/assignment_store.h"
#include "hullfunc/definition_file.h"
#include "io/resource_file.h"
#include "io/stream.h"
#include "platform/display/screen_converter.h"
#include "platform/host/clock.h"
#include "platform/host/dos_files.h"
#include "platform/video/vbe_bios.h"
#include "program_data.h"
#include "shiplist/component_files.h"
#include "shiplist/hull_file.h"
#include "shiplist/race_names.h"
#include "shiplist/ship_list.h"
#include "shiplist/shiplist_state.h"
#include "shiplist/short_names.h"
#include "shiplist/sorted_ship_list.h"
#include "shipview/class_icons.h"
#include "shipview/detail_panel.h"
#include "util/program_settings.h"

namespace hullcat::bench {
namespace {

constexpr int kListLeft = 16, kListTop = 50, kListRight = 280;
constexpr int kRowHeight = 16, kListRows = 20;
constexpr int16_t kEngineRows = 820;

enum class Engine { kSurface16, kSurface256, kVga16, kVesa, kVesaSplitWindows };

const char* EngineName(Engine engine) {
  switch (engine) {
    case Engine::kSurface16:
      return "memory surface, 16 colours";
    case Engine::kSurface256:
      return "memory surface, 256 colours";
    case Engine::kVga16:
      return "VGA planes";
    case Engine::kVesa:
      return "VESA window";
    default:
      return "VESA, split 4 KB windows";
  }
}

bool Is256(Engine engine) {
  return engine != Engine::kSurface16 && engine != Engine::kVga16;
}

bool IsSurface(Engine engine) {
  return engine == Engine::kSurface16 || engine == Engine::kSurface256;
}

Engine FloorOf(Engine engine) {
  return Is256(engine) ? Engine::kSurface256 : Engine::kSurface16;
}

// The program's data, with the list of all ships sorted by type.
bool OpenData() {
  if (!OpenProgramData()) return false;
  BuildShipList(kAllShipsItem, kSortByType, kHullTech);
  return true;
}

// Graphics started in the engine's mode (fonts, tiles, palette); a memory-surface
// engine then takes the adapter engine's place for the drawing.
class Session {
 public:
  explicit Session(Engine engine) {
    platform::VbeConfiguration() = {};
    if (engine == Engine::kVesaSplitWindows) {
      platform::VbeConfiguration().granularityKb = 4;
      platform::VbeConfiguration().windowAAttributes = 0x03;
      platform::VbeConfiguration().windowBAttributes = 0x05;
      platform::VbeConfiguration().windowBSegment = 0xA000;
    }
    settings.optWindows = settings.optForce256 = false;
    settings.optVga16 = !Is256(engine);
    InitGraphics(false, 0);
    adapterEngine_ = drawing.activeDriver;
    if (IsSurface(engine)) {
      pixels_.assign(static_cast<size_t>(640) * kEngineRows, 0);
      surface_ = std::make_unique<SurfaceDriver>(
          Is256(engine) ? SurfaceDriver::Colors::kTwoFiftySix : SurfaceDriver::Colors::kSixteen,
          pixels_.data(), 640, kEngineRows);
      SetActiveDriver(surface_.get());
    }
    ResetClip();
  }
  ~Session() {
    drawing.activeDriver = adapterEngine_;
    DoneGraphics();
    platform::VbeConfiguration() = {};
  }

 private:
  GraphicsDriver* adapterEngine_ = nullptr;
  std::vector<uint8_t> pixels_;
  std::unique_ptr<SurfaceDriver> surface_;
};

// One row of the list as the ship list screen draws it.
void DrawListRow(int row, int item, bool highlighted) {
  const int y = kListTop + kRowHeight * row;
  if (item > ships.shipListCount) {
    FillRect(kListLeft, y, kListRight, y + kRowHeight - 1, 2);
    return;
  }
  pen.currentFont = kListFont;
  pen.drawColor = highlighted ? 15 : 0;
  pen.textBackColor = highlighted ? 0 : 2;
  const int hull = ships.shipList[item];
  DrawClassIcon(highlighted ? kHighlightedIcons : kNormalIcons, ships.hullClass[hull], kListLeft,
                y);
  std::string text = " ";
  text += ships.hullSpecs[hull].Name();
  DrawTextField(kListLeft + kClassIconWidth, y, kListRight - kListLeft + 1 - kClassIconWidth, text);
  pen.textBackColor = -1;
  pen.currentFont = kDefaultFont;
}

void DrawList(int first, int cursor) {
  for (int row = 0; row < kListRows; ++row)
    DrawListRow(row, first + row, first + row == cursor);
}

template <Engine engine>
void DetailPanel(benchmark::State& state) {
  if (!OpenData()) return state.SkipWithError("no HULLCAT.RES in the build directory");
  Session session(engine);
  DrawShipDetailLabels();
  int item = 0;
  for (auto _ : state) {
    ShowShipDetails(ships.shipList[1 + item % ships.shipListCount]);
    item++;
  }
}

template <Engine engine>
void List(benchmark::State& state) {
  if (!OpenData()) return state.SkipWithError("no HULLCAT.RES in the build directory");
  Session session(engine);
  int cursor = 0;
  for (auto _ : state) {
    const int item = 1 + cursor % ships.shipListCount;
    DrawList(std::max(1, item - kListRows / 2), item);
    cursor++;
  }
}

// What one press of the cursor key costs: the old and the new cursor row, the
// detail panel of the new hull and the frame that shows it.
template <Engine engine>
void CursorStep(benchmark::State& state) {
  if (!OpenData()) return state.SkipWithError("no HULLCAT.RES in the build directory");
  Session session(engine);
  DrawShipDetailLabels();
  DrawList(1, 1);
  platform::ScreenConverter converter;
  std::vector<uint32_t> screen(platform::kScreenPixels);
  int cursor = 1;
  for (auto _ : state) {
    const int next = cursor % kListRows + 1;
    DrawListRow(cursor - 1, cursor, false);
    DrawListRow(next - 1, next, true);
    ShowShipDetails(ships.shipList[next]);
    converter.Convert(screen.data());
    benchmark::DoNotOptimize(screen.data());
    cursor = next;
  }
}

template <Engine engine>
void FrameAlone(benchmark::State& state) {
  if (!OpenData()) return state.SkipWithError("no HULLCAT.RES in the build directory");
  Session session(engine);
  DrawList(1, 1);
  platform::ScreenConverter converter;
  std::vector<uint32_t> screen(platform::kScreenPixels);
  for (auto _ : state) {
    converter.Convert(screen.data());
    benchmark::DoNotOptimize(screen.data());
  }
}

std::string Name(const char* what, Engine engine) {
  return std::string(what) + "/" + EngineName(engine);
}

template <Engine engine>
int RegisterEngine() {
  const std::string floorPanel =
      IsSurface(engine) ? "" : Name("draw/detail panel", FloorOf(engine));
  const std::string floorList = IsSurface(engine) ? "" : Name("draw/20-row list", FloorOf(engine));
  Register(Name("draw/detail panel", engine), DetailPanel<engine>, floorPanel)
      ->Unit(benchmark::kMicrosecond);
  Register(Name("draw/20-row list", engine), List<engine>, floorList)
      ->Unit(benchmark::kMicrosecond);
  if (!IsSurface(engine)) {
    const std::string frame = Name("draw/one frame conversion", engine);
    Register(frame, FrameAlone<engine>)->Unit(benchmark::kMicrosecond);
    Register(Name("draw/cursor step", engine), CursorStep<engine>, frame)
        ->Unit(benchmark::kMicrosecond);
  }
  return 0;
}

const int kRegistered[] = {
    RegisterEngine<Engine::kSurface16>(),
    RegisterEngine<Engine::kSurface256>(),
    RegisterEngine<Engine::kVga16>(),
    RegisterEngine<Engine::kVesa>(),
    RegisterEngine<Engine::kVesaSplitWindows>(),
};

}  // namespace
}  // namespace hullcat::bench
