// One run of a fault sweep: the program through a tour in a fresh game directory
// with one operation failed (HULLCAT_FAIL=<kind>:<n>), and the checks of how it
// ended.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace hullcat::test {

// The game directory every run starts from: file name -> bytes.
using GameFiles = std::map<std::string, std::string>;

struct SweepRun {
  std::string tour;  // the tour file's path
  std::string kind;  // "alloc", "read", "open", "delete"; empty: the counting run
  unsigned n = 0;
};

struct RunOutcome {
  // How it ended, for the outcome table: "exit 0, the farewell", "exit 1, FATAL: ...",
  // "exit 255, run-time error 203".
  std::string ending;
  // The checks it failed; empty when it passed them all.
  std::vector<std::string> broken;
  // What it wrote, for the report of a broken run.
  std::string out, err;
  double seconds = 0;
};

// Runs `run` (the program headless, HULLCAT_SEED fixed, HULLCAT_FAIL=count for the
// counting run) and checks it:
//   - it ends by itself within the time allowed;
//   - exit 0 with the farewell, or 1 with one FATAL line as its last line, or (an
//     allocation only) 255 with the report of run-time error 203;
//   - no sanitizer report;
//   - the game directory is as it was, except that friday.dat may be gone once the
//     question about it was shown and its deletion did not fail;
//   - messages name the failure that was made: "Can't open ..." only for a failed
//     open of that file, "Can't read ..." or "Read error" only for a failed read of
//     it, "Out of memory" only for a failed allocation, "Can't delete" only for a
//     failed deletion; a failed read of a file other than a resource file or the
//     title picture is reported, and so is a failed deletion.
RunOutcome RunAndCheck(const std::string& program, const GameFiles& game, const SweepRun& run);

// The counts of the counting run's "HULLCAT_FAIL count" line: kind -> count; empty
// when it has none.
std::map<std::string, unsigned> ParseFaultCounts(const std::string& err);

}  // namespace hullcat::test
