// The fault sweep: each tour of tests/sweep/tours/ is run once to count its
// operations of each kind (HULLCAT_FAIL=count), then once for every operation of
// every kind failed in turn (HULLCAT_FAIL=<kind>:<n>, n from 1 to the count), and
// every run is checked (sweep_run.h). Prints the counts, the table of how the runs
// ended and every run that broke a check; the exit code is 1 when one did.
//
//   fault_sweep [--sample] [--jobs N] [--tour FILE]... [--only KIND[:N]]
//
// --sample runs a bounded part of it for make test: every operation up to
// kDenseOperations of each kind, then every kSampleStride-th, and the last; that
// fails each kind on every screen of the tour. --only keeps the runs of one kind (or
// one run). Without --tour, every *.txt of the tours folder.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "support/scratch_dir.h"
#include "sweep/sweep_run.h"

namespace hullcat::test {
namespace {

const std::vector<std::string> kKinds = {"alloc", "read", "open", "delete"};
constexpr unsigned kDenseOperations = 150;
constexpr unsigned kSampleStride = 7;
const char* const kBroken = "broke a check";

struct Options {
  bool sample = false;
  unsigned jobs = 0;
  std::vector<std::string> tours;
  std::string onlyKind;
  unsigned onlyN = 0;
};

[[noreturn]] void Usage() {
  std::cerr << "usage: fault_sweep [--sample] [--jobs N] [--tour FILE]... [--only KIND[:N]]\n";
  std::exit(2);
}

Options ParseOptions(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--sample") {
      o.sample = true;
    } else if (a == "--jobs" && i + 1 < argc) {
      o.jobs = static_cast<unsigned>(std::stoul(argv[++i]));
    } else if (a == "--tour" && i + 1 < argc) {
      o.tours.push_back(std::filesystem::absolute(argv[++i]).string());
    } else if (a == "--only" && i + 1 < argc) {
      const std::string only = argv[++i];
      const size_t colon = only.find(':');
      o.onlyKind = only.substr(0, colon);
      if (colon != std::string::npos)
        o.onlyN = static_cast<unsigned>(std::stoul(only.substr(colon + 1)));
      if (std::find(kKinds.begin(), kKinds.end(), o.onlyKind) == kKinds.end()) Usage();
    } else {
      Usage();
    }
  }
  if (o.tours.empty()) {
    for (const auto& entry : std::filesystem::directory_iterator(std::string(HULLCAT_SOURCE_DIR) +
                                                                 "/tests/sweep/tours")) {
      if (entry.path().extension() == ".txt") o.tours.push_back(entry.path().string());
    }
    std::sort(o.tours.begin(), o.tours.end());
  }
  if (o.jobs == 0) o.jobs = std::max(2u, std::thread::hardware_concurrency());
  return o;
}

// The game directory of every run: a PHost game with the shipped default
// configuration, an SRace file, its own hulls, truehull table, race names, short
// names and hull functions; engines, beams and torpedo systems come from the
// program's built-in copies.
GameFiles SweepGame() {
  const std::string source = HULLCAT_SOURCE_DIR;
  const std::string build = HULLCAT_BUILD_DIR;
  GameFiles game;
  game["pconfig.src"] = ReadFileBytes(source + "/data/config/phost-defaults.src");
  for (const char* name : {"race.nm", "hullspec.dat", "truehull.dat"})
    game[name] = ReadFileBytes(build + "/shiplist/" + name);
  for (const auto& entry : std::filesystem::directory_iterator(source + "/tests/sweep/game"))
    game[entry.path().filename().string()] = ReadFileBytes(entry.path().string());
  // Every player plays his own race (11 little-endian 16-bit race numbers).
  std::string friday;
  for (char race = 1; race <= 11; ++race) {
    friday += race;
    friday += '\0';
  }
  game["friday.dat"] = friday;
  return game;
}

std::string TourName(const std::string& tour) {
  return std::filesystem::path(tour).filename().string();
}

std::string RunName(const SweepRun& run) {
  return TourName(run.tour) + " " + run.kind + ":" + std::to_string(run.n);
}

std::vector<unsigned> Operations(unsigned count, bool sample) {
  std::vector<unsigned> ns;
  for (unsigned n = 1; n <= count; ++n) {
    if (!sample || n <= kDenseOperations || (n - kDenseOperations) % kSampleStride == 0 ||
        n == count) {
      ns.push_back(n);
    }
  }
  return ns;
}

void PrintTable(const std::vector<SweepRun>& runs, const std::vector<RunOutcome>& outcomes) {
  // ending -> kind -> runs
  std::map<std::string, std::map<std::string, unsigned>> table;
  std::map<std::string, unsigned> totals;
  for (size_t i = 0; i < runs.size(); ++i) {
    const std::string row = outcomes[i].broken.empty() ? outcomes[i].ending : kBroken;
    ++table[row][runs[i].kind];
    ++totals[runs[i].kind];
  }
  size_t width = std::string("runs").size();
  for (const auto& [row, cells] : table)
    width = std::max(width, row.size());
  auto cell = [](unsigned value) {
    char text[16];
    std::snprintf(text, sizeof text, "%8u", value);
    return std::string(text);
  };
  std::string header = std::string(width, ' ');
  for (const std::string& kind : kKinds)
    header += std::string(8 - std::min<size_t>(8, kind.size()), ' ') + kind;
  std::cout << "\nhow the runs ended\n" << header << "     all\n";
  auto printRow = [&](const std::string& name, const std::map<std::string, unsigned>& cells) {
    std::string line = name + std::string(width - name.size(), ' ');
    unsigned all = 0;
    for (const std::string& kind : kKinds) {
      const auto found = cells.find(kind);
      const unsigned v = found != cells.end() ? found->second : 0;
      line += cell(v);
      all += v;
    }
    std::cout << line << cell(all) << "\n";
  };
  for (const auto& [row, cells] : table) {
    if (row != kBroken) printRow(row, cells);
  }
  if (table.count(kBroken) != 0) printRow(kBroken, table[kBroken]);
  printRow("runs", totals);
}

int Sweep(const Options& o) {
  const std::string program = HULLCAT_BINARY;
  const GameFiles game = SweepGame();

  std::vector<SweepRun> runs;
  std::cout << "operations of each tour\n";
  for (const std::string& tour : o.tours) {
    const RunOutcome counted = RunAndCheck(program, game, {tour, "", 0});
    const auto counts = ParseFaultCounts(counted.err);
    if (!counted.broken.empty() || counted.ending != "exit 0, the farewell" || counts.empty()) {
      std::cout << TourName(tour) << ": the tour does not come through without failures ("
                << counted.ending << ")\n"
                << counted.out << counted.err;
      for (const std::string& why : counted.broken)
        std::cout << "  " << why << "\n";
      return 1;
    }
    std::cout << "  " << TourName(tour) << ":";
    for (const std::string& kind : kKinds) {
      const unsigned count = counts.count(kind) != 0 ? counts.at(kind) : 0;
      std::cout << " " << kind << " " << count;
      if (!o.onlyKind.empty() && kind != o.onlyKind) continue;
      for (unsigned n : Operations(count, o.sample)) {
        if (o.onlyN == 0 || n == o.onlyN) runs.push_back({tour, kind, n});
      }
    }
    std::cout << "\n";
  }
  std::cout << (o.sample ? "sample of " : "") << runs.size() << " runs, " << o.jobs
            << " at a time\n"
            << std::flush;

  std::vector<RunOutcome> outcomes(runs.size());
  std::atomic<size_t> next{0};
  auto worker = [&] {
    for (size_t i = next++; i < runs.size(); i = next++)
      outcomes[i] = RunAndCheck(program, game, runs[i]);
  };
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < o.jobs; ++t)
    pool.emplace_back(worker);
  for (std::thread& t : pool)
    t.join();

  PrintTable(runs, outcomes);
  double slowest = 0;
  for (const RunOutcome& outcome : outcomes)
    slowest = std::max(slowest, outcome.seconds);
  std::printf("the slowest run took %.2f s\n", slowest);

  int brokenRuns = 0;
  for (size_t i = 0; i < runs.size(); ++i) {
    if (outcomes[i].broken.empty()) continue;
    ++brokenRuns;
    std::cout << "\n" << RunName(runs[i]) << " (" << outcomes[i].ending << "):\n";
    for (const std::string& why : outcomes[i].broken)
      std::cout << "  " << why << "\n";
    std::cout << "  standard output: " << outcomes[i].out.substr(0, 600) << "\n";
    std::cout << "  standard error: " << outcomes[i].err.substr(0, 1500) << "\n";
  }
  if (brokenRuns != 0) {
    std::cout << "\n" << brokenRuns << " of " << runs.size() << " runs broke a check\n";
    return 1;
  }
  std::cout << "every run passed every check\n";
  return 0;
}

}  // namespace
}  // namespace hullcat::test

int main(int argc, char** argv) {
  return hullcat::test::Sweep(hullcat::test::ParseOptions(argc, argv));
}
