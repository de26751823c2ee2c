// specimen: draws every registered page with the program's graphics code on the
// emulated adapter, in the 16-colour, 256-colour and black-and-white modes, and
// writes each screen as <out>/<mode>-<page>.png (and enlarged copies where a page
// asks for them).
//
//   specimen --resources HULLCAT.RES --out DIR
#include <sys/stat.h>
#include <cstdio>
#include <string>

#include "graphics/graphics_mode.h"
#include "graphics/viewport.h"
#include "io/io_state.h"
#include "io/resource_file.h"
#include "io/stream.h"
#include "platform/host/clock.h"
#include "platform/host/dos_files.h"
#include "platform/host/png_writer.h"
#include "platform/video/frame.h"
#include "platform/video/vbe_bios.h"
#include "showcase/page_registry.h"
#include "util/program_settings.h"
#include "util/strings.h"

namespace hullcat::specimen {
namespace {

// One display setup to run all pages in. The name becomes the first part of each file name, as in
// vga16-shapes.png; the flags are copied into the program settings by DrawInMode.
struct Mode {
  const char* name;
  bool colors256;
  bool mono;
};
constexpr Mode kModes[] = {
    {"vga16", false, false},
    {"vesa256", true, false},
    {"mono", true, true},
};

// Repeats pixels without blending: each target pixel takes the source pixel at its coordinates
// divided by zoom, rounded down. With zoom 2, target columns 4 and 5 both read source column 2.
// Zoom must be at least 1, as it is a divisor.
platform::Frame Enlarged(const platform::Frame& frame, int zoom) {
  platform::Frame big;
  big.width = frame.width * zoom;
  big.height = frame.height * zoom;
  big.rgb.resize(static_cast<size_t>(big.width) * big.height * 3);
  for (int y = 0; y < big.height; ++y) {
    for (int x = 0; x < big.width; ++x) {
      const size_t from = (static_cast<size_t>(y / zoom) * frame.width + x / zoom) * 3;
      const size_t to = (static_cast<size_t>(y) * big.width + x) * 3;
      for (int c = 0; c < 3; ++c)
        big.rgb[to + c] = frame.rgb[from + c];
    }
  }
  return big;
}

// Fills in the settings before InitGraphics, draws and saves each page, then shuts graphics down
// so the next mode starts afresh. A failed write makes the result false but does not stop the
// remaining pages.
bool DrawInMode(const Mode& mode, const std::string& outDir) {
  settings.optWindows = false;
  settings.optVga16 = !mode.colors256;
  settings.optForce256 = false;
  settings.optMono = mode.mono;
  InitGraphics(false, 0);
  ResetClip();
  bool ok = true;
  for (const Page& page : Pages()) {
    ClearScreen(0);
    page.draw();
    // A page may leave its own clip area or origin behind; both are put back before the next page
    // draws.
    ResetClip();
    SetOrigin(0, 0);
    const platform::Frame frame = platform::CaptureVisibleFrame();
    const std::string base = outDir + "/" + mode.name + "-" + page.name;
    // The write stands left of && so that it still runs after an earlier failure.
    ok = platform::WriteFramePng(base + ".png", frame) && ok;
    if (page.zoom > 1) {
      const platform::Frame big = Enlarged(frame, page.zoom);
      ok = platform::WriteRgbPng(base + "-x" + std::to_string(page.zoom) + ".png", big.width,
                                 big.height, big.rgb.data()) &&
           ok;
    }
  }
  DoneGraphics();
  return ok;
}

// Returns 1 for missing options, a resource file that cannot be opened or a picture that was not
// written, otherwise 0.
int Run(int argc, char** argv) {
  std::string resources, outDir;
  // Options are read in pairs, so a last option without a value is dropped, and unknown options
  // are passed over with their values.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--resources") resources = argv[i + 1];
    if (option == "--out") outDir = argv[i + 1];
  }
  if (resources.empty() || outDir.empty()) {
    std::fprintf(stderr, "usage: specimen --resources FILE --out DIR\n");
    return 1;
  }
  // The result is ignored, so a directory that already exists is no obstacle. Only the last level
  // of the path is created.
  mkdir(outDir.c_str(), 0755);
  // Data files beside the resource file (names.vn) are found as the program finds
  // them beside itself.
  settings.programDirectory = resources;
  ReplaceFileName(settings.programDirectory, "");
  platform::UseVirtualClock(true);
  auto* stream = new FileStream(resources, platform::kOpenReadOnly);
  // Cleared first so that the one null check below covers both a stream that did not open and a
  // failed Open.
  io.theResources = nullptr;
  if (stream->status == kStreamOk) {
    io.theResources = ResourceFile::Open(stream);
  } else {
    delete stream;
  }
  if (io.theResources == nullptr) {
    std::fprintf(stderr, "specimen: cannot open %s\n", resources.c_str());
    return 1;
  }
  bool ok = true;
  for (const Mode& mode : kModes)
    ok = DrawInMode(mode, outDir) && ok;
  // Released only after the last mode, as the resources are shared by all of them.
  delete io.theResources;
  io.theResources = nullptr;
  if (!ok) std::fprintf(stderr, "specimen: some pictures could not be written\n");
  return ok ? 0 : 1;
}

}  // namespace
}  // namespace hullcat::specimen

int main(int argc, char** argv) {
  return hullcat::specimen::Run(argc, argv);
}
