/*
 * Runs fuzz inputs one after another in a single process, with the program's global state reset
 * around each. A halt inside the body becomes an exception that unwinds to RunInput, so locals of
 * the body are destroyed on the way out. The scratch directory is not part of that reset: a file
 * written for one input stays until the same name is written again or the process exits.
 */
#include "fuzz/fuzz_support.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "graphics/drawing.h"
#include "graphics/viewport.h"
#include "io/byte_stream.h"
#include "platform/host/runtime.h"
#include "shiplist/hull_file.h"
#include "shiplist/ship_list.h"
#include "support/reset_all_state.h"

namespace hullcat::fuzz {

namespace {

constexpr int kSurfaceWidth = 640;
constexpr int kSurfaceRows = 480;

struct ProgramHalted {
  int code;
};

[[noreturn]] void ThrowingExit(int code) {
  throw ProgramHalted{code};
}

// The console writes to standard output; the fuzzer reports on standard error.
void DropConsoleOnce() {
  static bool dropped = false;
  if (dropped) return;
  int devNull = open("/dev/null", O_WRONLY);
  if (devNull >= 0) {
    dup2(devNull, STDOUT_FILENO);
    close(devNull);
  }
  dropped = true;
}

}  // namespace

void RunInput(const std::function<void()>& body) {
  DropConsoleOnce();
  test::ResetAllState();
  platform::SetExitHook(ThrowingExit);
  try {
    body();
  } catch (const ProgramHalted&) {
    // FatalError or a run-time error: the program would have ended here.
  }
  test::ResetAllState();
}

// Each record is zero but for its name, padded with spaces to kHullNameLength. Hull numbers start
// at 1 and records at 0, so hull 2 is "Hull 2" at offset kHullRecordSize.
void LoadNamedHulls(int count) {
  std::vector<uint8_t> records(static_cast<size_t>(count) * kHullRecordSize, 0);
  for (int h = 1; h <= count; ++h) {
    std::string name = (h % 2 == 1 ? "HULL " : "Hull ") + std::to_string(h);
    name.resize(kHullNameLength, ' ');
    std::copy(name.begin(), name.end(), records.begin() + (h - 1) * kHullRecordSize);
  }
  ByteStream stream(std::move(records));
  ReadHullSpecs(stream);
  ClassifyHulls();
}

Surface::Surface(bool colors256) : pixels_(static_cast<size_t>(kSurfaceWidth) * kSurfaceRows) {
  driver_ = std::make_unique<SurfaceDriver>(
      colors256 ? SurfaceDriver::Colors::kTwoFiftySix : SurfaceDriver::Colors::kSixteen,
      pixels_.data(), kSurfaceWidth, kSurfaceRows);
  SetActiveDriver(driver_.get());
  ResetClip();
}

Surface::~Surface() {
  // Detached before the members are destroyed, so the active driver never points at a freed one.
  SetActiveDriver(nullptr);
}

const std::string& ScratchDirectory() {
  static const std::string directory = [] {
    char pattern[] = "/tmp/hullcat-fuzz-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (made == nullptr) std::abort();
    // Static so that the captureless exit handler can reach it; constructed before the handler is
    // registered, it is destroyed after the handler has run.
    static std::string path;
    path = std::string(made) + "/";
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    });
    return path;
  }();
  return directory;
}

void WriteFile(const std::string& name, const uint8_t* data, size_t size) {
  const std::string path = ScratchDirectory() + name;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, file) != size) std::abort();
  std::fclose(file);
}

}  // namespace hullcat::fuzz
