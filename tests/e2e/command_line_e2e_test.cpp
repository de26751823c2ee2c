#include <gtest/gtest.h>

#include "e2e/hullcat_e2e.h"

namespace hullcat::test {
namespace {

TEST(CommandLineE2e, UsageTexts) {
  struct Case {
    std::vector<std::string> args;
    std::string complaint;  // empty: no "Unknown parameter" line
  };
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
  std::string upper = dir.path() + "NOTHING/";
  for (char& c : upper)
    c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
  EXPECT_EQ(r.out, "The specified game directory, '" + upper + "', does not exist.\n");
}

TEST(CommandLineE2e, AbsolutePathIsTheGameDirectory) {
  // /tmp exists, so it is the game directory and start-up goes on past the check.
  RunResult r = RunHullcat({"/tmp", "/t"});
  EXPECT_EQ(r.out.find("does not exist"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Loading main data files..."), std::string::npos) << r.out;
}

TEST(CommandLineE2e, DirectoryFoundWithoutRegardToCase) {
  ScratchDir dir;
  dir.MakeDir("MyGame");
  RunResult r = RunHullcat({dir.path() + "mygame", "/t"});
  EXPECT_EQ(r.out.find("does not exist"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace hullcat::test
