// The whole headless start-up as a user waits for it: the program started as a
// process (with /t, on the virtual clock), to its first main-screen frame, and ended
// right there by the end of an empty input script; beside the floor process
// (startup_floor.cpp), which only reads the same files and converts one frame.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "floor_report.h"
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

void StartUp(benchmark::State& state) {
  const std::string program = std::string(HULLCAT_BUILD_DIR) + "/hullcat";
  for (auto _ : state) {
    if (!RunProcess({program, "/t"},
                    {"HULLCAT_VIDEO=headless", "HULLCAT_INPUT=" + EmptyScript()})) {
      return state.SkipWithError("the program did not start and end cleanly");
    }
  }
}

void Floor(benchmark::State& state) {
  const std::string floor = std::string(HULLCAT_BUILD_DIR) + "/bench/hullcat_startup_floor";
  for (auto _ : state) {
    if (!RunProcess({floor, HULLCAT_BUILD_DIR}, {}))
      return state.SkipWithError("the floor process failed");
  }
}

const int kRegistered[] = {
    (Register(kFloor, Floor)->Unit(benchmark::kMillisecond)->UseRealTime(), 0),
    (Register("startup/headless start-up to the first main-screen frame", StartUp, kFloor)
         ->Unit(benchmark::kMillisecond)
         ->UseRealTime(),
     0),
};

}  // namespace
}  // namespace hullcat::bench
