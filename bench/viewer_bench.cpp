// The text viewer: loading a text of 2000 lines, beside reading the same lines and
// doing nothing with them; and one line of scrolling on the VGA planes, where the
// viewer moves the screen band and draws one row, beside the full redraw of the
// view that it saves (on the VESA engine every step is a full redraw, shown for
// comparison). The fonts come from the build's resource file.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "floor_report.h"
#include "graphics/graphics_mode.h"
#include "graphics/viewport.h"
#include "io/byte_stream.h"
#include "io/line_reader.h"
#include "io/resource_file.h"
#include "io/stream.h"
#include "platform/host/clock.h"
#include "platform/host/dos_files.h"
#include "ui/window_stack.h"
#include "util/program_settings.h"
#include "viewer/text_document.h"
#include "viewer/text_view_window.h"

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

bool OpenResources() {
  static bool open = false;
  if (open) return true;
  auto* stream =
      new FileStream(std::string(HULLCAT_BUILD_DIR) + "/HULLCAT.RES", platform::kOpenReadOnly);
  if (stream->status != kStreamOk) {
    delete stream;
    return false;
  }
  theResources = ResourceFile::Open(stream);
  platform::UseVirtualClock(true);
  open = theResources != nullptr;
  return open;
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
    while (ioStatus == 0) {
      ReadLine(stream, line, reader, kFormFeed);
      benchmark::DoNotOptimize(line.data());
    }
  }
}

// Graphics up in 16 or 256 colours with the viewer's window open on the long text.
class ViewerSession {
 public:
  explicit ViewerSession(bool colors256) {
    optWindows = optForce256 = false;
    optVga16 = !colors256;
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
  if (!OpenResources()) return state.SkipWithError("no HULLCAT.RES in the build directory");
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
  if (!OpenResources()) return state.SkipWithError("no HULLCAT.RES in the build directory");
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
    (Register("viewer/2 line steps, VESA window", LineSteps<true>)->Unit(benchmark::kMicrosecond),
     0),
};

}  // namespace
}  // namespace hullcat::bench
