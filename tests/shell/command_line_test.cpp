#include "shell/command_line.h"

#include <gtest/gtest.h>

#include "support/scratch_dir.h"
#include "util/program_settings.h"

namespace hullcat {
namespace {

void ResetOptions() {
  gameDirectory.clear();
  optWindows = optForce256 = optVga16 = optMono = optNoExtraResources = optNoTitle = false;
}

TEST(CommandLine, OffendingParameters) {
  struct Case {
    std::vector<std::string> args;
    std::optional<std::string> offending;
  };
  for (const Case& c : std::vector<Case>{
           {{"/?"}, "?"},
           {{"/"}, ""},
           {{"-"}, ""},
           {{"/tq"}, "tq"},
           {{"a", "b"}, "b"},
           {{"/t", "/v", "-b"}, std::nullopt},
           {{"/t/v"}, std::nullopt},
           {{"-tv"}, std::nullopt},
           {{"/TV"}, std::nullopt},
       }) {
    ResetOptions();
    EXPECT_EQ(ParseCommandLine(c.args).offending, c.offending) << testing::PrintToString(c.args);
  }
}

TEST(CommandLine, OptionLettersSetTheirFlags) {
  ResetOptions();
  EXPECT_EQ(ParseCommandLine({"/wx", "-VbA/t"}).offending, std::nullopt);
  EXPECT_TRUE(optWindows && optForce256 && optVga16 && optMono && optNoExtraResources &&
              optNoTitle);
}

TEST(CommandLine, DirectoryKeepsItsSpellingAndAbsolutePathsAreDirectories) {
  ResetOptions();
  EXPECT_EQ(ParseCommandLine({"c:\\gAme"}).offending, std::nullopt);
  EXPECT_EQ(gameDirectory, "c:\\gAme");
  // "/tmp" is not made of option letters and names a directory.
  ResetOptions();
  EXPECT_EQ(ParseCommandLine({"/tmp", "/t"}).offending, std::nullopt);
  EXPECT_EQ(gameDirectory, "/tmp");
  EXPECT_TRUE(optNoTitle);
  // A further "/" makes a directory even when it does not exist.
  ResetOptions();
  EXPECT_EQ(ParseCommandLine({"/no/such/place"}).offending, std::nullopt);
  EXPECT_EQ(gameDirectory, "/no/such/place");
  // Option letters only: options, even if such a directory existed.
  ResetOptions();
  EXPECT_EQ(ParseCommandLine({"/bat"}).offending, std::nullopt);
  EXPECT_TRUE(optMono && optNoExtraResources && optNoTitle);
  EXPECT_EQ(gameDirectory, "");
}

TEST(CommandLine, UsageTextWordsAndComplaint) {
  std::string text = UsageText("?");
  EXPECT_EQ(text.find("Unknown parameter"), std::string::npos);
  EXPECT_EQ(text.substr(0, text.find('\n')), kBannerLine);
  EXPECT_NE(text.find("\n\nUsage: HULLCAT [directory] [options]\n\nValid options are:\n"
                      "/w\t\tForce Windows compatibility\n"
                      "/x\t\tForce 256 colors (ONLY for use with /w, USE AT YOUR OWN RISK!)\n"
                      "/v\t\tForce Standard VGA mode (16 colors)\n"
                      "/b\t\tBlack/White mode\n"
                      "/a\t\tIgnore additional resource files (vn-res.cfg)\n"
                      "/t\t\tSkip title banner\n"),
            std::string::npos);
  EXPECT_NE(UsageText("tq").find("\n\nUnknown parameter - tq\n\nUsage:"), std::string::npos);
}

}  // namespace
}  // namespace hullcat
