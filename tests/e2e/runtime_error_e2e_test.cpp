/*
 * Starts a probe program once per kind of failure and checks the report it prints and its exit
 * code 255. The expected text is fixed up to the address, which varies between runs, so that part
 * is checked only for its form: two hexadecimal groups joined by a colon. A last run checks that
 * an ordinary end prints no report and keeps its own exit code.
 */
#include <gtest/gtest.h>

#include "support/program_runner.h"

namespace hullcat::test {
namespace {

const std::string kProbe = RUNTIME_ERROR_PROBE;

// At least four upper-case hexadecimal digits.
bool IsHexGroup(const std::string& s) {
  if (s.size() < 4) return false;
  for (char c : s) {
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
  }
  return true;
}

TEST(RuntimeErrorE2e, EachKindIsReportedWithExitCode255) {
  struct Case {
    std::string kind;
    std::string head;  // report line up to the address
  };
  for (const Case& c : std::vector<Case>{
           {"divide", "\rUnexpected Runtime Error 200 - Divide by 0 - at "},
           {"stack", "\rUnexpected Runtime Error 202 - Program Bug - at "},
           {"heap", "\rUnexpected Runtime Error 203 - Out of Memory - at "},
           {"badalloc", "\rUnexpected Runtime Error 203 - Out of Memory - at "},
           {"segv", "\rUnexpected Runtime Error 216 - at "},
           {"bus", "\rUnexpected Runtime Error 216 - at "},
           {"exception", "\rUnexpected Runtime Error 217 - at "},
       }) {
    RunOptions options;
    // In an AddressSanitizer build these signals must stay with the probe, or the sanitizer's own
    // report would come in place of the one expected here.
    options.env["ASAN_OPTIONS"] =
        "detect_leaks=0:allow_user_segv_handler=1:handle_segv=0:"
        "handle_sigbus=0:handle_sigfpe=0:use_sigaltstack=0";
    RunResult r = RunProgram(kProbe, {c.kind}, options);
    EXPECT_EQ(r.exitCode, 255) << c.kind << "\n" << r.out << r.err;
    // Must stop the test on a mismatch: with output shorter than the head, the substr below would
    // throw.
    ASSERT_EQ(r.out.compare(0, c.head.size(), c.head), 0) << c.kind << ": " << r.out << r.err;
    std::string rest = r.out.substr(c.head.size());
    std::string address = rest.substr(0, rest.find('\n'));
    size_t colon = address.find(':');
    ASSERT_NE(colon, std::string::npos) << c.kind << ": " << rest;
    std::string high = address.substr(0, colon), low = address.substr(colon + 1);
    EXPECT_TRUE(IsHexGroup(high) && IsHexGroup(low)) << c.kind << ": " << address;
    // 0000:0000 passes the digit check above but joins to 00000000, so it fails here.
    EXPECT_NE(high + low, "00000000") << c.kind;
    EXPECT_NE(rest.find("report"), std::string::npos);
    EXPECT_EQ(rest.find("Runtime error"), std::string::npos) << "the run-time's own line";
  }
}

TEST(RuntimeErrorE2e, OrdinaryEndWritesNothing) {
  RunResult r = RunProgram(kProbe, {"halt"});
  EXPECT_EQ(r.exitCode, 3);
  EXPECT_EQ(r.out, "");
}

}  // namespace
}  // namespace hullcat::test
