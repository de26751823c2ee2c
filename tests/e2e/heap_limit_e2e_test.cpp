// The start-up under a heap limit lowered step by step: every run ends cleanly, with
// the out-of-memory line, or with the run-time error report of an out-of-memory
// heap, and a larger heap never does worse than a smaller one. Then the tour of the
// screens at a few limits just above what the start-up needs: the same outcomes, the
// program's out-of-memory box on the way allowed.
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

// A tour may end in any of the start-up's ways, from any screen.
Outcome TourOutcome(const RunResult& r) {
  if (r.timedOut || r.signal != 0 || r.err.find("Sanitizer") != std::string::npos)
    return Outcome::kOther;
  if (r.exitCode == 0 && r.out.find("Thank you for using Vantor.\n") != std::string::npos)
    return Outcome::kClean;
  if (r.exitCode == 1 && r.out.ends_with("\rFATAL: Out of memory\n")) return Outcome::kOutOfMemory;
  if (r.exitCode == 255 &&
      r.out.find("Unexpected Runtime Error 203 - Out of Memory - at ") != std::string::npos) {
    return Outcome::kOutOfMemory;
  }
  return Outcome::kOther;
}

constexpr uint32_t kDefaultHeapLimitForTests = 8u * 1024 * 1024;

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

// The start-up with a heap of `limit` bytes.
Outcome StartUpOutcome(uint32_t limit) {
  RunOptions options;
  options.env["HULLCAT_HEAP_LIMIT"] = std::to_string(limit);
  return Classify(RunHullcat({"/t"}, options));
}

// The screens a user goes through: the information box, the "Other..." menu, a
// race's list, type-ahead, a race switch, the function screen, two hulls marked and
// compared, the chart of the list and a hull chosen in it, the manual with a
// search, and out.
const char kTour[] =
    "wait 2\nAlt-I\nwait 2\nEnter\nL\nwait 6\nw\nEnter\nDown\nEnter\nwait 2\ntype fa\n"
    "wait 2\nEsc\nclick 450 436\nwait 2\nF1\nwait 2\nEsc\nIns\nIns\nF2\nwait 2\nEnd\n"
    "wait 2\nEsc\nF3\nwait 2\nDown\nEnter\nwait 2\nEsc\nH\nwait 2\nPgDn\nF3\n"
    "type ship\nEnter\nwait 2\nEsc\nEsc\nEsc\n";

TEST(HeapLimitE2e, TourOfTheScreensAtLowLimitsEndsCleanlyOrOutOfMemory) {
  // The smallest heap (to 1 KB) with which the start-up comes through.
  uint32_t low = 0, high = kDefaultHeapLimitForTests;
  ASSERT_EQ(StartUpOutcome(high), Outcome::kClean);
  while (high - low > 1024) {
    const uint32_t middle = low + (high - low) / 2;
    (StartUpOutcome(middle) == Outcome::kClean ? high : low) = middle;
  }
  const uint32_t kAbove[] = {0, 1024, 3000, 8000, 20000, 50000, 120000, 300000};
  std::vector<LimitRun> runs;
  for (uint32_t above : kAbove)
    runs.push_back({high + above, Outcome::kOther, ""});
  std::vector<std::thread> pool;
  std::vector<std::string> traces(runs.size());
  for (size_t i = 0; i < runs.size(); ++i) {
    pool.emplace_back([&, i] {
      ScratchDir side;
      side.Write("input.txt", std::string(kTour));
      RunOptions options;
      options.env = {{"HULLCAT_HEAP_LIMIT", std::to_string(runs[i].limit)},
                     {"HULLCAT_INPUT", side.File("input.txt")},
                     {"HULLCAT_TRACE", side.File("trace.txt")},
                     {"HULLCAT_SEED", "7"}};
      options.workingDirectory = side.path();
      const RunResult r = RunHullcat({"/t"}, options);
      runs[i].outcome = TourOutcome(r);
      runs[i].out = r.out + r.err + " (exit code " + std::to_string(r.exitCode) + ")";
      traces[i] = ReadFileBytes(side.File("trace.txt"));
    });
  }
  for (std::thread& t : pool)
    t.join();
  for (size_t i = 0; i < runs.size(); ++i) {
    EXPECT_NE(runs[i].outcome, Outcome::kOther) << "limit " << runs[i].limit << ": " << runs[i].out;
  }
  // With the largest of them the whole tour comes through, to the function screen,
  // the comparison and the chart.
  EXPECT_EQ(runs.back().outcome, Outcome::kClean) << runs.back().out;
  EXPECT_NE(traces.back().find(" Ship Functions\n"), std::string::npos);
  EXPECT_NE(traces.back().find(" Compare Hulls\n"), std::string::npos);
  EXPECT_NE(traces.back().find(" Quillon Ships by Mass\n"), std::string::npos);
}

}  // namespace
}  // namespace hullcat::test
