// The host setting HULLCAT_FAIL in the real program: a malformed value stops it like
// the other settings, and "count" reports at the end how many operations of each
// kind the run made (the sweep of tests/sweep/ runs every one of them failed).
#include <gtest/gtest.h>

#include <string>

#include "e2e/hullcat_e2e.h"

namespace hullcat::test {
namespace {

TEST(FaultInjectionE2e, AMalformedSettingStopsTheProgram) {
  for (const char* value : {"read", "alloc:0", "open:2,open:3", "write:1"}) {
    RunOptions options;
    options.env = {{"HULLCAT_FAIL", value}};
    const RunResult r = RunHullcat({"/t"}, options);
    EXPECT_EQ(r.exitCode, 1) << value;
    EXPECT_EQ(r.out,
              "HULLCAT_FAIL must be alloc:N, read:N, open:N, delete:N (N from 1) or "
              "count, separated by commas, not '" +
                  std::string(value) + "'.\n")
        << value;
  }
}

// A start-up and its end with the built-in ship list counts its operations; the
// open that is failed falls back as a missing file does and says which it was.
TEST(FaultInjectionE2e, CountsTheOperationsAndNamesTheOneItFails) {
  RunOptions options;
  options.env = {{"HULLCAT_FAIL", "count"}};
  const RunResult counted = RunHullcat({"/t"}, options);
  EXPECT_EQ(counted.exitCode, 0) << counted.out;
  EXPECT_NE(counted.out.find("Thank you for using Vantor.\n"), std::string::npos);
  const std::string prefix = "HULLCAT_FAIL count alloc:";
  ASSERT_EQ(counted.err.rfind(prefix, 0), 0u) << counted.err;
  EXPECT_NE(counted.err.find(",delete:0\n"), std::string::npos) << counted.err;

  options.env = {{"HULLCAT_FAIL", "open:1"}};
  const RunResult failed = RunHullcat({"/t"}, options);
  EXPECT_EQ(failed.exitCode, 1);
  EXPECT_NE(failed.out.find("\rFATAL: Can't open resource file.\n"), std::string::npos)
      << failed.out;
  EXPECT_NE(failed.err.find("HULLCAT_FAIL open:1 failed: "), std::string::npos) << failed.err;
  EXPECT_NE(failed.err.find("HULLCAT.RES\n"), std::string::npos) << failed.err;
}

}  // namespace
}  // namespace hullcat::test
