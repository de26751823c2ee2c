/*
 * Tries two places for the module in turn, and the first that yields a back end wins. When neither
 * does, the collected `reason` goes into a NoWindowBackEnd, so the caller gets an object either
 * way and meets the failure only when ShowMode refuses a graphics mode.
 */
#include "shell/window_module.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>

#include "platform/host/process.h"
#include "util/strings.h"

namespace hullcat {

namespace {

using platform::DisplayBackEnd;
using platform::VideoMode;

constexpr char kEntryPoint[] = "HullcatCreateSdlDisplay";
constexpr char kInstalledModuleDirectory[] = "../lib/hullcat/";

// No window at all: graphics modes are refused, text mode is fine, time passes.
class NoWindowBackEnd : public DisplayBackEnd {
 public:
  explicit NoWindowBackEnd(std::string reason) : reason_(std::move(reason)) {}
  bool ShowMode(VideoMode mode) override {
    if (mode == VideoMode::kText) return true;
    if (!said_) std::fprintf(stderr, "Hullcat: no window: %s\n", reason_.c_str());
    said_ = true;
    return false;
  }
  void PumpEvents() override {}
  // Sleeps the full timeout, as there is no event source to end it early; returning at once would
  // make a waiting loop spin.
  void WaitForEvents(uint32_t timeoutUs) override { usleep(timeoutUs); }
  bool TakeRedrawRequest() override { return false; }
  void Present(const uint32_t*) override {}

 private:
  std::string reason_;
  bool said_ = false;
};

std::string DirectoryOf(const std::string& path) {
  std::string directory = path;
  ReplaceFileName(directory, "");
  return directory;
}

}  // namespace

std::string WindowModuleBeside(const std::string& programPath) {
  return DirectoryOf(programPath) + kWindowModuleName;
}

std::string WindowModuleInstalled(const std::string& programPath) {
  return DirectoryOf(programPath) + kInstalledModuleDirectory + kWindowModuleName;
}

std::unique_ptr<DisplayBackEnd> LoadWindowBackEnd() {
  const std::string program = platform::ProgramPath(nullptr);
  std::string reason;
  for (const std::string& path : {WindowModuleBeside(program), WindowModuleInstalled(program)}) {
    // The module stays loaded to the end: the back end's code lives in it.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
      // The first load error is kept: with both modules missing, the message is about the one
      // beside the program. The two failures below overwrite it.
      if (reason.empty()) reason = dlerror();
      continue;
    }
    using Entry = DisplayBackEnd* (*)();
    // dlsym matches the exact text, so the module must export this name unmangled, as extern "C"
    // does.
    auto entry = reinterpret_cast<Entry>(dlsym(module, kEntryPoint));
    if (entry == nullptr) {
      reason = path + " has no " + kEntryPoint;
      continue;
    }
    // Ownership of the new back end passes to the caller here.
    if (DisplayBackEnd* backEnd = entry()) return std::unique_ptr<DisplayBackEnd>(backEnd);
    reason = path + " gave no window back end";
  }
  return std::make_unique<NoWindowBackEnd>("the window module did not load (" + reason + ")");
}

}  // namespace hullcat
