// The export when the host fails it: each allocation of the program's heap, file
// read and file open that a web page export makes, failed one at a time
// (HULLCAT_FAIL). Every run either writes the whole page, the same as a run without
// a failure (without the file that could not be opened, which counts as absent),
// or ends with exit code 1 and a FATAL line as its last line (255 with the report of
// run-time error 203 for a failed allocation), leaving the file it was to replace as
// it was and no temporary file beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "e2e/hullcat_e2e.h"

namespace hullcat::test {
namespace {

const std::string kOldPage = "the page of the last export";

// The counts of "HULLCAT_FAIL count alloc:12,read:3,open:8,delete:0".
std::map<std::string, int> Counts(const std::string& err) {
  std::map<std::string, int> counts;
  const size_t at = err.find("HULLCAT_FAIL count ");
  if (at == std::string::npos) return counts;
  std::istringstream list(err.substr(at + 19, err.find('\n', at) - at - 19));
  for (std::string item; std::getline(list, item, ',');) {
    const size_t colon = item.find(':');
    if (colon != std::string::npos)
      counts[item.substr(0, colon)] = std::stoi(item.substr(colon + 1));
  }
  return counts;
}

// The operations failed: every one up to the 40th, then every 10th, and the last.
std::vector<int> Chosen(int count) {
  std::vector<int> chosen;
  for (int n = 1; n <= count; ++n)
    if (n <= 40 || n % 10 == 0 || n == count) chosen.push_back(n);
  return chosen;
}

std::string LastLine(const std::string& text) {
  std::string trimmed = text;
  while (!trimmed.empty() && trimmed.back() == '\n')
    trimmed.pop_back();
  return trimmed.substr(trimmed.rfind('\n') + 1);
}

TEST(ExportFaultsE2e, EveryFailureEndsCleanlyAndLeavesTheOldFile) {
  ScratchDir counting;
  RunOptions options;
  options.env["HULLCAT_FAIL"] = "count";
  const RunResult whole =
      RunHullcat({"--export=html", "--output=" + counting.File("ships.html")}, options);
  ASSERT_EQ(whole.exitCode, 0) << whole.err;
  const std::string page = ReadFileBytes(counting.File("ships.html"));
  const std::map<std::string, int> counts = Counts(whole.err);
  ASSERT_GT(counts.count("alloc") + counts.count("read") + counts.count("open"), 2u) << whole.err;

  struct Failure {
    std::string plan;
    std::string problem;  // empty while the run is as it should be
  };
  std::vector<Failure> failures;
  for (const char* kind : {"alloc", "read", "open"})
    for (int n : Chosen(counts.at(kind)))
      failures.push_back({std::string(kind) + ":" + std::to_string(n), ""});

  std::atomic<size_t> next{0};
  auto worker = [&] {
    for (size_t i = next++; i < failures.size(); i = next++) {
      Failure& f = failures[i];
      ScratchDir out;
      out.Write("ships.html", kOldPage);
      RunOptions failing;
      failing.env["HULLCAT_FAIL"] = f.plan;
      const RunResult r =
          RunHullcat({"--export=html", "--output=" + out.File("ships.html")}, failing);
      std::vector<std::string> names;
      for (const auto& entry : std::filesystem::directory_iterator(out.path()))
        names.push_back(entry.path().filename().string());
      const std::string written = ReadFileBytes(out.File("ships.html"));
      const bool runtimeError = f.plan.rfind("alloc:", 0) == 0 && r.exitCode == 255 &&
                                r.err.find("Runtime Error 203") != std::string::npos;
      if (r.timedOut || r.signal != 0 || r.err.find("Sanitizer") != std::string::npos) {
        f.problem = "did not end by itself: " + r.err;
      } else if (names != std::vector<std::string>{"ships.html"}) {
        f.problem = "left " + std::to_string(names.size()) + " files";
      } else if (r.exitCode == 0) {
        // A file that cannot be opened counts as absent, for the export as for the
        // screens (the page then shows what they would); a failed read or
        // allocation changes nothing that is written.
        const bool opened = f.plan.rfind("open:", 0) == 0;
        if (opened ? !written.ends_with("</html>\n") : written != page)
          f.problem = "wrote a page that is not the whole one";
      } else if (written != kOldPage) {
        f.problem = "changed the old page though it failed";
      } else if (!runtimeError && (r.exitCode != 1 || LastLine(r.err).rfind("\rFATAL: ", 0) != 0)) {
        f.problem = "ended with exit code " + std::to_string(r.exitCode) + ": " + r.err;
      }
      if (!r.out.empty()) f.problem += " and wrote to standard output";
    }
  };
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 2u, 8u);
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t)
    pool.emplace_back(worker);
  for (std::thread& t : pool)
    t.join();
  for (const Failure& f : failures)
    EXPECT_EQ(f.problem, "") << "HULLCAT_FAIL=" << f.plan;
}

}  // namespace
}  // namespace hullcat::test
