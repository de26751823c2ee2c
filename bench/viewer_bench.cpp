// The text viewer: loading a text of 2000 lines, beside reading the same lines and
// doing nothing with them; one line of scrolling on the VGA planes, where the
// viewer moves the screen band and draws one row, beside the full redraw of the
// view that it saves; and in the 256-colour mode the program starts in, where every
// step draws the whole text, a line step, a page step and the opening of the viewer
// on the manual over the main screen, each with the frame that shows it, beside the
// conversion of one frame alone. The fonts come from the build's resource file.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "floor_report.h"
#include "graphics/graphics_mode.h"
#include "graphics/viewport.h"
#include "io/byte_stream.h"
#include "io/io_state.h"
#include "io/line_reader.h"
#include "io/stream.h"
#include "platform/display/screen_converter.h"
#include "platform/host/clock.h"
#include "platform/host/dos_files.h"
#include "platform/video/vbe_bios.h"
#include "program_data.h"
#include "shell/hook_setup.h"
#include "shell/main_window.h"
#include "ui/ui_state.h"
#include "ui/window_stack.h"
#include "util/program_settings.h"
#include "viewer/text_document.h"
#include "viewer/text_view_window.h"
#include "viewer/text_viewer.h"

namespace hullcat::bench {
namespace {

// 2000 lines of up to 78 characters with tabs, as a long manual would be.
const std::string& LongText() {
  static const std::string text = [] {
    std::string t;
    for (int n = 1; n <= kMaxTextLines; ++n) {
      std::string line = "Line " + std::to_string(n) + ":\tsome words of text";
      while (line.size() < static_cast<size_t>(40 + n % 38))
        line += " and more";
      t += line.substr(0, 78) + "\n";
    }
    return t;
  }();
  return text;
}

void LoadText(benchmark::State& state) {
  for (auto _ : state) {
    TextDocument document;
    document.Allocate();
    ByteStream stream(LongText());
    benchmark::DoNotOptimize(document.Load(stream));
  }
}

void ReadLinesOnly(benchmark::State& state) {
  for (auto _ : state) {
    ByteStream stream(LongText());
    LineReader reader;
    LineReader::Start(stream, reader);
    std::string line;
    while (io.ioStatus == 0) {
      ReadLine(stream, line, reader, kFormFeed);
      benchmark::DoNotOptimize(line.data());
    }
  }
}

// Graphics up in 16 or 256 colours with the viewer's window open on the long text.
class ViewerSession {
 public:
  explicit ViewerSession(bool colors256) {
    settings.optWindows = settings.optForce256 = false;
    settings.optVga16 = !colors256;
    InitGraphics(false, 0);
    ResetClip();
    document_.Allocate();
    ByteStream stream(LongText());
    document_.Load(stream);
    window_ = new TextViewWindow(document_, key_);
    OpenWindow(window_, true);
  }
  ~ViewerSession() {
    CloseWindow(0);
    DoneGraphics();
  }
  TextViewWindow& window() { return *window_; }

 private:
  TextDocument document_;
  std::string key_;
  TextViewWindow* window_ = nullptr;
};

// One line down, then one line up: two steps an iteration.
template <bool colors256>
void LineSteps(benchmark::State& state) {
  if (!OpenProgramData()) return state.SkipWithError("no HULLCAT.RES in the build directory");
  ViewerSession session(colors256);
  TextViewWindow& window = session.window();
  window.ScrollTo(0, 100);
  for (auto _ : state) {
    window.ScrollTo(0, 101);
    window.ScrollTo(0, 100);
  }
}

// What the band scroll saves: the whole view drawn again, twice an iteration.
void FullRedraws16(benchmark::State& state) {
  if (!OpenProgramData()) return state.SkipWithError("no HULLCAT.RES in the build directory");
  ViewerSession session(false);
  TextViewWindow& window = session.window();
  int top = 100;
  for (auto _ : state) {
    for (int i = 0; i < 2; ++i) {
      window.topLine = top;
      std::fill(std::begin(window.rowWidths), std::end(window.rowWidths), kTextColumns);
      window.DrawRows();
      top = top == 100 ? 101 : 100;
    }
  }
}

void Convert(platform::ScreenConverter& converter, std::vector<uint32_t>& frame) {
  converter.Convert(frame.data());
  benchmark::DoNotOptimize(frame.data());
  benchmark::ClobberMemory();
}

// One step of the 256-colour viewer as the player sees it: the view scrolled by
// `lines` (then back by as many on the next iteration), and the frame.
template <int lines>
void StepWithFrame(benchmark::State& state) {
  if (!OpenProgramData()) return state.SkipWithError("no HULLCAT.RES in the build directory");
  ViewerSession session(true);
  TextViewWindow& window = session.window();
  window.ScrollTo(0, 100);
  platform::ScreenConverter converter;
  std::vector<uint32_t> frame(platform::kScreenPixels);
  Convert(converter, frame);
  for (auto _ : state) {
    window.ScrollTo(0, window.topLine == 100 ? 100 + lines : 100);
    Convert(converter, frame);
  }
}

// The main screen open, as when the player presses H there.
class MainScreen {
 public:
  MainScreen() {
    platform::VbeConfiguration() = {};
    settings.optWindows = settings.optForce256 = settings.optVga16 = false;
    InitGraphics(false, 0);
    ResetClip();
    BuildMainWindow();
  }
  ~MainScreen() {
    while (ui.topWindow != nullptr)
      CloseWindow(0);
    ForgetMainWindow();
    DoneGraphics();
  }
  MainScreen(const MainScreen&) = delete;
  MainScreen& operator=(const MainScreen&) = delete;
};

// From the key to the frame that shows the manual: the file read with the Wait box
// over the main screen, the box closed, the viewer's window opened and drawn.
void OpenManual(benchmark::State& state) {
  InstallProgramHooks();
  if (!OpenProgramData()) return state.SkipWithError("no HULLCAT.RES in the build directory");
  MainScreen screen;
  const std::string manual = settings.programDirectory + "hullcat.doc";
  platform::ScreenConverter converter;
  std::vector<uint32_t> frame(platform::kScreenPixels);
  int lines = 0;
  for (auto _ : state) {
    TextDocument document;
    if (OpenTextViewer(manual, document) == nullptr)
      return state.SkipWithError("the manual did not open");
    Convert(converter, frame);
    state.PauseTiming();
    lines = document.lineCount();
    CloseWindow(0);
    state.ResumeTiming();
  }
  state.counters["lines"] = lines;
}

void FrameAlone(benchmark::State& state) {
  if (!OpenProgramData()) return state.SkipWithError("no HULLCAT.RES in the build directory");
  ViewerSession session(true);
  platform::ScreenConverter converter;
  std::vector<uint32_t> frame(platform::kScreenPixels);
  for (auto _ : state)
    Convert(converter, frame);
}

constexpr char kFrame256[] = "viewer/one frame conversion, 256 colours";

const int kRegistered[] = {
    (Register("viewer/read 2000 lines only", ReadLinesOnly)->Unit(benchmark::kMicrosecond), 0),
    (Register("viewer/load 2000 lines", LoadText, "viewer/read 2000 lines only")
         ->Unit(benchmark::kMicrosecond),
     0),
    (Register("viewer/2 full redraws, VGA planes", FullRedraws16)->Unit(benchmark::kMicrosecond),
     0),
    (Register("viewer/2 line steps, VGA planes", LineSteps<false>,
              "viewer/2 full redraws, VGA planes")
         ->Unit(benchmark::kMicrosecond),
     0),
    (Register(kFrame256, FrameAlone)->Unit(benchmark::kMicrosecond), 0),
    (Register("viewer/line step with its frame, 256 colours", StepWithFrame<1>, kFrame256)
         ->Unit(benchmark::kMicrosecond),
     0),
    (Register("viewer/page step with its frame, 256 colours", StepWithFrame<kPageLines>, kFrame256)
         ->Unit(benchmark::kMicrosecond),
     0),
    (Register("viewer/opening the viewer on the manual, 256 colours", OpenManual, kFrame256)
         ->Unit(benchmark::kMicrosecond),
     0),
};

}  // namespace
}  // namespace hullcat::bench
