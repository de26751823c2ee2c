/*
 * Runs the whole program with chosen arguments and environment settings and checks its exit code
 * and printed text. The cases cover the usage text, the game directory check and the settings read
 * from the environment. Runs meant to get past these checks pass /t, which leaves out the title.
 */
#include <gtest/gtest.h>

#include "e2e/hullcat_e2e.h"

namespace hullcat::test {
namespace {

TEST(CommandLineE2e, UsageTexts) {
  struct Case {
    std::vector<std::string> args;
    std::string complaint;  // empty: no "Unknown parameter" line
  };
  // Asking for help also exits with 1, but without a complaint. A lone slash is reported with an
  // empty name, and a second directory counts as an unknown parameter because only one is
  // accepted.
  for (const Case& c : std::vector<Case>{{{"/?"}, ""},
                                         {{"/"}, "Unknown parameter - \n"},
                                         {{"/tq"}, "Unknown parameter - tq\n"},
                                         {{"a", "b"}, "Unknown parameter - b\n"}}) {
    RunResult r = RunHullcat(c.args);
    EXPECT_EQ(r.exitCode, 1) << testing::PrintToString(c.args);
    EXPECT_NE(r.out.find("Usage: HULLCAT [directory] [options]\n"), std::string::npos);
    EXPECT_NE(r.out.find("Valid options are:\n/w\t\tForce Windows compatibility\n"),
              std::string::npos);
    if (c.complaint.empty()) {
      EXPECT_EQ(r.out.find("Unknown parameter"), std::string::npos) << r.out;
    } else {
      EXPECT_NE(r.out.find(c.complaint), std::string::npos) << r.out;
    }
  }
}

TEST(CommandLineE2e, MissingGameDirectory) {
  ScratchDir dir;
  RunResult r = RunHullcat({dir.path() + "nothing"});
  EXPECT_EQ(r.exitCode, 1);
  // The message gives the path in upper case with a slash at the end, so the scratch directory's
  // part has to be raised too.
  std::string upper = dir.path() + "NOTHING/";
  // toupper is undefined for negative values, which a plain char may hold, hence the cast to
  // unsigned char.
  for (char& c : upper)
    c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
  EXPECT_EQ(r.out, "The specified game directory, '" + upper + "', does not exist.\n");
}

// A host setting the program cannot read stops it before anything else happens,
// naming the setting and the value; a heap size beyond what the heap counts is its
// largest size.
TEST(CommandLineE2e, UnreadableHostSettingsStopTheProgram) {
  struct Case {
    const char* name;
    const char* value;
    const char* message;  // nullptr: the program runs
  };
  // Digits followed by a letter are refused as a whole, so 8M is not read as 8. The long row of
  // nines does not fit in 64 bits, yet it is a valid number and must not be taken for an
  // unreadable one.
  const Case cases[] = {
      {"HULLCAT_HEAP_LIMIT", "lots", "HULLCAT_HEAP_LIMIT must be a number of bytes, not 'lots'."},
      {"HULLCAT_HEAP_LIMIT", "-1", "HULLCAT_HEAP_LIMIT must be a number of bytes, not '-1'."},
      {"HULLCAT_HEAP_LIMIT", "8M", "HULLCAT_HEAP_LIMIT must be a number of bytes, not '8M'."},
      {"HULLCAT_HEAP_LIMIT", "99999999999999999999999", nullptr},
      {"HULLCAT_SEED", "x7", "HULLCAT_SEED must be a number from 0 to 4294967295, not 'x7'."},
  };
  for (const Case& c : cases) {
    RunOptions options;
    options.env = {{c.name, c.value}};
    const RunResult r = RunHullcat({"/t"}, options);
    const std::string what = std::string(c.name) + "=" + c.value;
    if (c.message == nullptr) {
      EXPECT_EQ(r.exitCode, 0) << what << "\n" << r.out;
    } else {
      EXPECT_EQ(r.exitCode, 1) << what;
      // Comparing the whole output shows that nothing, not even the loading line, is printed
      // before the message.
      EXPECT_EQ(r.out, std::string(c.message) + "\n") << what;
    }
  }
}

TEST(CommandLineE2e, AbsolutePathIsTheGameDirectory) {
  // /tmp exists, so it is the game directory and start-up goes on past the check.
  RunResult r = RunHullcat({"/tmp", "/t"});
  EXPECT_EQ(r.out.find("does not exist"), std::string::npos) << r.out;
  // This line is printed only after the directory check has passed. The exit code is left open
  // here.
  EXPECT_NE(r.out.find("Loading main data files..."), std::string::npos) << r.out;
}

TEST(CommandLineE2e, DirectoryFoundWithoutRegardToCase) {
  ScratchDir dir;
  // The argument below differs from this name only in case, so a plain lookup on a case-sensitive
  // file system would miss it.
  dir.MakeDir("MyGame");
  RunResult r = RunHullcat({dir.path() + "mygame", "/t"});
  EXPECT_EQ(r.out.find("does not exist"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace hullcat::test
