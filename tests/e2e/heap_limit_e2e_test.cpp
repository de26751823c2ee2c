// The start-up under a heap limit lowered step by step: every run ends cleanly, with
// the out-of-memory line, or with the run-time error report of an out-of-memory
// heap, and a larger heap never does worse than a smaller one.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "e2e/hullcat_e2e.h"

namespace hullcat::test {
namespace {

enum class Outcome { kOutOfMemory, kClean, kOther };

struct LimitRun {
  uint32_t limit = 0;
  Outcome outcome = Outcome::kOther;
  std::string out;
};

Outcome Classify(const RunResult& r) {
  const std::string loading = "Loading main data files...";
  if (r.out.rfind(loading, 0) != 0) return Outcome::kOther;
  // Leaving graphics ends the open line before the program's last words.
  std::string rest = r.out.substr(loading.size());
  if (rest.rfind("\n", 0) == 0) rest.erase(0, 1);
  if (r.exitCode == 0 && rest.rfind("Thank you for using Vantor.\n", 0) == 0) {
    return Outcome::kClean;
  }
  if (r.exitCode == 1 && rest == "\rFATAL: Out of memory\n") return Outcome::kOutOfMemory;
  if (r.exitCode == 255 &&
      rest.rfind("\rUnexpected Runtime Error 203 - Out of Memory - at ", 0) == 0) {
    return Outcome::kOutOfMemory;
  }
  return Outcome::kOther;
}

// About 200 limits from none at all to well above what the start-up needs, dense at
// the low end where the outcomes change.
std::vector<uint32_t> Limits() {
  std::vector<uint32_t> limits;
  constexpr int kSteps = 200;
  constexpr double kTop = 400000;
  for (int i = 0; i < kSteps; ++i) {
    const double f = static_cast<double>(i) / (kSteps - 1);
    limits.push_back(static_cast<uint32_t>(kTop * f * f));
  }
  return limits;
}

TEST(HeapLimitE2e, StartUpOutcomesAreCleanOrOutOfMemoryAndMonotonic) {
  std::vector<LimitRun> runs;
  for (uint32_t limit : Limits())
    runs.push_back({limit, Outcome::kOther, ""});

  // Each run is a short start-up with /t on the virtual clock; a few at a time.
  std::atomic<size_t> next{0};
  auto worker = [&] {
    for (size_t i = next++; i < runs.size(); i = next++) {
      RunOptions options;
      options.env["HULLCAT_HEAP_LIMIT"] = std::to_string(runs[i].limit);
      const RunResult r = RunHullcat({"/t"}, options);
      runs[i].outcome = Classify(r);
      runs[i].out = r.out + " (exit code " + std::to_string(r.exitCode) + ")";
    }
  };
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 2u, 8u);
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t)
    pool.emplace_back(worker);
  for (std::thread& t : pool)
    t.join();

  bool cleanSeen = false;
  for (const LimitRun& run : runs) {
    EXPECT_NE(run.outcome, Outcome::kOther) << "limit " << run.limit << ": " << run.out;
    if (cleanSeen) {
      EXPECT_EQ(run.outcome, Outcome::kClean)
          << "limit " << run.limit << " does worse than a smaller one: " << run.out;
    }
    cleanSeen = cleanSeen || run.outcome == Outcome::kClean;
  }
  EXPECT_EQ(runs.front().outcome, Outcome::kOutOfMemory);
  EXPECT_EQ(runs.back().outcome, Outcome::kClean);
}

}  // namespace
}  // namespace hullcat::test
