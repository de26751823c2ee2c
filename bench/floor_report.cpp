#include "floor_report.h"

#include <cstdio>
#include <map>
#include <utility>
#include <vector>

namespace hullcat::bench {

namespace {

struct FloorEntry {
  std::string figure;
  std::string floor;
  bool inTurns = false;  // the floor's time is the figure's kFloorCounter
};

// In the order of registration.
std::vector<FloorEntry>& Floors() {
  static std::vector<FloorEntry> floors;
  return floors;
}

// The console report, keeping the real time per iteration of every benchmark (the
// best of its repetitions, the one least disturbed by the rest of the machine).
class FloorReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0) continue;
      const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
      // A benchmark timed by the wall clock, or by its own measure, carries
      // "/real_time" or "/manual_time" in its run's name.
      std::string name = run.benchmark_name();
      for (const std::string suffix : {"/real_time", "/manual_time"}) {
        if (name.ends_with(suffix)) name.resize(name.size() - suffix.size());
      }
      auto [at, added] = seconds_.emplace(name, seconds);
      const bool best = added || seconds < at->second;
      if (best) at->second = seconds;
      // A floor measured in turns goes with the figure's own best run.
      if (const auto floor = run.counters.find(kFloorCounter);
          best && floor != run.counters.end()) {
        turnFloorSeconds_[name] = floor->second.value;
      }
    }
  }

  void PrintRatios() const {
    bool header = false;
    for (const FloorEntry& entry : Floors()) {
      const auto f = seconds_.find(entry.figure);
      if (f == seconds_.end()) continue;
      const std::map<std::string, double>& floors = entry.inTurns ? turnFloorSeconds_ : seconds_;
      const auto g = floors.find(entry.inTurns ? entry.figure : entry.floor);
      if (g == floors.end() || g->second <= 0) continue;
      if (!header) {
        std::printf("\n%-58s %11s %11s %7s  floor\n", "figure", "time", "floor", "ratio");
        header = true;
      }
      std::printf("%-58s %8.1f us %8.1f us %6.2fx  %s%s\n", entry.figure.c_str(), f->second * 1e6,
                  g->second * 1e6, f->second / g->second, entry.floor.c_str(),
                  entry.inTurns ? " (in turns)" : "");
    }
    std::fflush(stdout);
  }

 private:
  std::map<std::string, double> seconds_;
  std::map<std::string, double> turnFloorSeconds_;
};

}  // namespace

benchmark::internal::Benchmark* Register(const std::string& name, BenchmarkFunction function,
                                         const std::string& floor) {
  if (!floor.empty()) Floors().push_back({name, floor, false});
  return benchmark::RegisterBenchmark(name.c_str(), function);
}

benchmark::internal::Benchmark* RegisterInTurns(const std::string& name, BenchmarkFunction function,
                                                const std::string& floor) {
  Floors().push_back({name, floor, true});
  return benchmark::RegisterBenchmark(name.c_str(), function);
}

int RunWithFloors(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  FloorReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}

}  // namespace hullcat::bench
