// The whole headless start-up as a user waits for it: the program started as a
// process (with /t, on the virtual clock), to its first main-screen frame, and ended
// right there by the end of an empty input script; beside the floor process
// (startup_floor.cpp), which only reads the same files and converts one frame and is
// linked to the same libraries. Two of its parts are shown on their own: the
// linking, as a process that does nothing linked as the program is beside one linked
// to libc alone (bare_process.cpp); and the drawing, as the graphics started, the
// main screen drawn and its frame converted within this process, beside the frame
// conversion alone.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "floor_report.h"
#include "graphics/graphics_mode.h"
#include "graphics/viewport.h"
#include "platform/display/screen_converter.h"
#include "platform/video/vbe_bios.h"
#include "program_data.h"
#include "shell/hook_setup.h"
#include "shell/main_window.h"
#include "ui/ui_state.h"
#include "ui/window_stack.h"
#include "util/program_settings.h"

extern char** environ;

namespace hullcat::bench {
namespace {

constexpr char kFloor[] = "startup/floor process: read the files, convert one frame";

// Runs the program with the arguments and the environment added to this process's;
// false when it could not be started or did not end with exit code 0.
bool RunProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& env) {
  std::vector<char*> argv;
  for (const std::string& a : arguments)
    argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<std::string> settings = env;
  for (char** e = environ; *e != nullptr; ++e)
    settings.emplace_back(*e);
  std::vector<char*> envp;
  for (const std::string& s : settings)
    envp.push_back(const_cast<char*>(s.c_str()));
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) return false;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

const std::string& EmptyScript() {
  static const std::string path = [] {
    std::string p = "/tmp/hullcat-bench-empty-script-" + std::to_string(getpid());
    if (std::FILE* f = std::fopen(p.c_str(), "w")) std::fclose(f);
    return p;
  }();
  return path;
}

bool RunProgram() {
  static const std::string program = std::string(HULLCAT_BUILD_DIR) + "/hullcat";
  return RunProcess({program, "/t"}, {"HULLCAT_VIDEO=headless", "HULLCAT_INPUT=" + EmptyScript()});
}

bool RunFloor() {
  static const std::string floor = std::string(HULLCAT_BUILD_DIR) + "/bench/hullcat_startup_floor";
  return RunProcess({floor, HULLCAT_BUILD_DIR}, {});
}

// The program and its floor run in turns, five of each an iteration; the
// iteration's time is the fastest of the program's five runs and its floor's the
// fastest of the floor's. Both meet the same load of the machine, which moves the
// start of a process far more than the code in it does, and the least disturbed
// runs are compared.
void StartUp(benchmark::State& state) {
  constexpr int kRunsEach = 5;
  double floorSeconds = 0;
  for (auto _ : state) {
    double program = 0, floor = 0;
    for (int i = 0; i < kRunsEach; ++i) {
      const auto t0 = std::chrono::steady_clock::now();
      if (!RunFloor()) return state.SkipWithError("the floor process failed");
      const auto t1 = std::chrono::steady_clock::now();
      if (!RunProgram()) return state.SkipWithError("the program did not start and end cleanly");
      const auto t2 = std::chrono::steady_clock::now();
      const double f = std::chrono::duration<double>(t1 - t0).count();
      const double p = std::chrono::duration<double>(t2 - t1).count();
      if (i == 0 || f < floor) floor = f;
      if (i == 0 || p < program) program = p;
    }
    floorSeconds += floor;
    state.SetIterationTime(program);
  }
  state.counters[kFloorCounter] =
      benchmark::Counter(floorSeconds, benchmark::Counter::kAvgIterations);
}

void BareProcess(benchmark::State& state, const char* name) {
  const std::string bare = std::string(HULLCAT_BUILD_DIR) + "/bench/" + name;
  for (auto _ : state) {
    if (!RunProcess({bare}, {})) return state.SkipWithError("the bare process failed");
  }
}

void BareLinked(benchmark::State& state) {
  BareProcess(state, "hullcat_bare_linked");
}

void BareLibc(benchmark::State& state) {
  BareProcess(state, "hullcat_bare_libc");
}

// What the start-up draws, in this process: graphics started as the program starts
// them (fonts, tiles, palette, a fresh screen), the main screen built and drawn, its
// frame converted; then everything closed again.
void FirstMainScreen(benchmark::State& state) {
  InstallProgramHooks();
  if (!OpenProgramData()) return state.SkipWithError("no HULLCAT.RES in the build directory");
  std::vector<uint32_t> frame(platform::kScreenPixels);
  for (auto _ : state) {
    platform::VbeConfiguration() = {};
    settings.optWindows = settings.optForce256 = settings.optVga16 = false;
    InitGraphics(false, 0);
    ResetClip();
    BuildMainWindow();
    platform::ScreenConverter converter;
    converter.Convert(frame.data());
    benchmark::DoNotOptimize(frame.data());
    state.PauseTiming();
    while (ui.topWindow != nullptr)
      CloseWindow(0);
    ForgetMainWindow();
    DoneGraphics();
    state.ResumeTiming();
  }
}

void FrameAlone(benchmark::State& state) {
  platform::VbeSetMode(platform::kVesaMode640x480, nullptr);
  std::vector<uint32_t> frame(platform::kScreenPixels);
  for (auto _ : state) {
    platform::ScreenConverter converter;
    converter.Convert(frame.data());
    benchmark::DoNotOptimize(frame.data());
  }
  platform::BiosSetMode(platform::kBiosModeText);
}

constexpr char kBareLibc[] = "startup/bare process linked to libc alone";
constexpr char kFrame[] = "startup/one frame conversion";

const int kRegistered[] = {
    (RegisterInTurns("startup/headless start-up to the first main-screen frame", StartUp, kFloor)
         ->Unit(benchmark::kMillisecond)
         ->UseManualTime(),
     0),
    (Register(kBareLibc, BareLibc)->Unit(benchmark::kMillisecond)->UseRealTime(), 0),
    (Register("startup/linking: bare process linked as the program", BareLinked, kBareLibc)
         ->Unit(benchmark::kMillisecond)
         ->UseRealTime(),
     0),
    (Register(kFrame, FrameAlone)->Unit(benchmark::kMicrosecond), 0),
    (Register("startup/drawing: graphics started, main screen drawn, frame converted",
              FirstMainScreen, kFrame)
         ->Unit(benchmark::kMicrosecond),
     0),
};

}  // namespace
}  // namespace hullcat::bench
