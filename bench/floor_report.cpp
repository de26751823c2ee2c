#include "floor_report.h"

#include <cstdio>
#include <map>
#include <utility>
#include <vector>

namespace hullcat::bench {

namespace {

// Figure name -> floor name, in the order of registration.
std::vector<std::pair<std::string, std::string>>& Floors() {
  static std::vector<std::pair<std::string, std::string>> floors;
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
      // A benchmark timed by the wall clock carries "/real_time" in its run's name.
      std::string name = run.benchmark_name();
      const std::string realTime = "/real_time";
      if (name.ends_with(realTime)) name.resize(name.size() - realTime.size());
      auto [at, added] = seconds_.emplace(name, seconds);
      if (!added && seconds < at->second) at->second = seconds;
    }
  }

  void PrintRatios() const {
    bool header = false;
    for (const auto& [figure, floor] : Floors()) {
      const auto f = seconds_.find(figure);
      const auto g = seconds_.find(floor);
      if (f == seconds_.end() || g == seconds_.end() || g->second <= 0) continue;
      if (!header) {
        std::printf("\n%-58s %11s %11s %7s  floor\n", "figure", "time", "floor", "ratio");
        header = true;
      }
      std::printf("%-58s %8.1f us %8.1f us %6.2fx  %s\n", figure.c_str(), f->second * 1e6,
                  g->second * 1e6, f->second / g->second, floor.c_str());
    }
    std::fflush(stdout);
  }

 private:
  std::map<std::string, double> seconds_;
};

}  // namespace

benchmark::internal::Benchmark* Register(const std::string& name, BenchmarkFunction function,
                                         const std::string& floor) {
  if (!floor.empty()) Floors().emplace_back(name, floor);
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
