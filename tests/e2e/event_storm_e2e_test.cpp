// Event storms: the program run headless through long random input scripts (keys
// the screens use and random ones, clicks and drags anywhere, the wheel, pointer
// motion, waits) never crashes or hangs and ends with exit code 0 when the script
// ends. `make fuzz` runs a million events of the same kind (scripts/run-storm.sh).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/hullcat_e2e.h"
#include "lib/event_storm.h"

namespace hullcat::test {
namespace {

constexpr int kEvents = 1500;

struct Case {
  uint32_t seed;
  bool phost;  // a game directory with a PHost configuration, else none
};

void RunStorm(const Case& c) {
  ScratchDir side, game;
  if (c.phost) {
    game.Write("pconfig.src",
               ReadFileBytes(std::string(HULLCAT_SOURCE_DIR) + "/data/config/phost-defaults.src"));
  }
  side.Write("storm.txt", tools::EventStormScript(c.seed, kEvents));
  RunOptions options;
  options.env = {{"HULLCAT_INPUT", side.File("storm.txt")},
                 {"HULLCAT_TRACE", side.File("trace.txt")},
                 {"HULLCAT_SEED", std::to_string(c.seed)}};
  options.workingDirectory = side.path();
  options.timeoutSeconds = 300;
  std::vector<std::string> arguments = {"/t"};
  if (c.phost) arguments.insert(arguments.begin(), game.path());
  const RunResult r = RunHullcat(arguments, options);
  const std::string said = "seed " + std::to_string(c.seed) + ": " + r.out + r.err;
  EXPECT_FALSE(r.timedOut) << said;
  EXPECT_EQ(r.exitCode, 0) << said;
  EXPECT_NE(r.out.find("Thank you for using Vantor.\n"), std::string::npos) << said;
  EXPECT_EQ(r.err.find("Sanitizer"), std::string::npos) << said;
  // The storm went through the screens, not past them.
  const std::string trace = ReadFileBytes(side.File("trace.txt"));
  EXPECT_NE(trace.find(" Ships:\n"), std::string::npos) << said;
  EXPECT_NE(trace.find(" Ship Functions\n"), std::string::npos) << said;
}

// Two runs, so that ctest can run them side by side.
TEST(EventStormE2e, RandomInputEndsCleanlyWithTheBuiltInShipList) {
  RunStorm({1, false});
}

TEST(EventStormE2e, RandomInputEndsCleanlyUnderAPHostConfiguration) {
  RunStorm({2, true});
}

}  // namespace
}  // namespace hullcat::test
