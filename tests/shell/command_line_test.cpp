/*
 * Feeds argument lists to ParseCommandLine and checks both places where the outcome lands: the
 * returned CommandLine, with its offending parameter, error line and export request, and the
 * global settings, which take the directory and the one-letter flags. Because settings outlives a
 * parse, the tests call ResetOptions before checks that depend on a fresh state. The last tests
 * compare the help, version and usage texts with fixed wording.
 */
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include "support/scratch_dir.h"
#include "util/program_settings.h"

namespace hullcat {
namespace {

// A flag or directory left by an earlier parse could make a later check pass by accident, so a new
// option flag that these tests check belongs in this chain too.
void ResetOptions() {
  settings.gameDirectory.clear();
  settings.optWindows = settings.optForce256 = settings.optVga16 = settings.optMono =
      settings.optNoExtraResources = settings.optNoTitle = false;
}

// An empty offending string differs from nullopt: a lone "/" or "-" is refused with nothing after
// its sign, while nullopt means the line was accepted. One bad letter condemns the whole argument,
// so "/tq" reports "tq" and not "q", and a second directory is offending as well.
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
  // Two arguments cover all six flags: w and x in the first, then v, b, a and t in the second,
  // with mixed case and a "/" between letters.
  EXPECT_EQ(ParseCommandLine({"/wx", "-VbA/t"}).offending, std::nullopt);
  EXPECT_TRUE(settings.optWindows && settings.optForce256 && settings.optVga16 &&
              settings.optMono && settings.optNoExtraResources && settings.optNoTitle);
}

TEST(CommandLine, DirectoryKeepsItsSpellingAndAbsolutePathsAreDirectories) {
  ResetOptions();
  EXPECT_EQ(ParseCommandLine({"c:\\gAme"}).offending, std::nullopt);
  EXPECT_EQ(settings.gameDirectory, "c:\\gAme");
  // "/tmp" is not made of option letters and names a directory.
  ResetOptions();
  // "/tq" above also holds a letter that is no option, yet it is offending. The form alone does
  // not decide, and this case counts on /tmp being present on the machine.
  EXPECT_EQ(ParseCommandLine({"/tmp", "/t"}).offending, std::nullopt);
  EXPECT_EQ(settings.gameDirectory, "/tmp");
  EXPECT_TRUE(settings.optNoTitle);
  // A further "/" makes a directory even when it does not exist.
  ResetOptions();
  // "/t/v" above has a second "/" too but stays a pair of options, because its parts are option
  // letters.
  EXPECT_EQ(ParseCommandLine({"/no/such/place"}).offending, std::nullopt);
  EXPECT_EQ(settings.gameDirectory, "/no/such/place");
  // Option letters only: options, even if such a directory existed.
  ResetOptions();
  EXPECT_EQ(ParseCommandLine({"/bat"}).offending, std::nullopt);
  EXPECT_TRUE(settings.optMono && settings.optNoExtraResources && settings.optNoTitle);
  EXPECT_EQ(settings.gameDirectory, "");
}

TEST(CommandLine, LongOptionsOfTheExport) {
  using exporting::ExportFormat;
  struct Case {
    std::vector<std::string> args;
    ExportFormat format;
    std::string output, table;
  };
  // A value may follow "=" or be the next argument, the last of two --export options wins, and "-"
  // as output gives the same empty name as no --output. One case puts --output before --export, so
  // the need for an export can be judged only after the whole line is read.
  for (const Case& c : std::vector<Case>{
           {{"--export=csv"}, ExportFormat::kCsv, "", ""},
           {{"--export", "json", "game"}, ExportFormat::kJson, "", ""},
           {{"--export=html", "--output=Ships.HTML"}, ExportFormat::kHtml, "Ships.HTML", ""},
           {{"--output", "out.csv", "--export=csv", "--table=races"},
            ExportFormat::kCsv,
            "out.csv",
            "races"},
           {{"--export=csv", "--output=-"}, ExportFormat::kCsv, "", ""},
           {{"--export=json", "--export=csv", "--table", "hulls"}, ExportFormat::kCsv, "", "hulls"},
       }) {
    ResetOptions();
    const CommandLine line = ParseCommandLine(c.args);
    const std::string shown = testing::PrintToString(c.args);
    EXPECT_EQ(line.offending, std::nullopt) << shown;
    EXPECT_EQ(line.error, "") << shown;
    // ASSERT stops the test here, since the lines below dereference the optional.
    ASSERT_TRUE(line.exportRequest.has_value()) << shown;
    EXPECT_EQ(line.exportRequest->format, c.format) << shown;
    EXPECT_EQ(line.exportRequest->output, c.output) << shown;
    EXPECT_EQ(line.exportRequest->table, c.table) << shown;
  }
  // The directory beside them keeps its meaning.
  ResetOptions();
  EXPECT_TRUE(ParseCommandLine({"mygame", "--export=csv", "/a"}).exportRequest.has_value());
  EXPECT_EQ(settings.gameDirectory, "mygame");
  EXPECT_TRUE(settings.optNoExtraResources);
}

TEST(CommandLine, WrongLongOptionsGiveOneLine) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  // "--export" without a value and "--export=" with an empty one fail differently: the first lacks
  // a value, the second names an unknown format. Format names are case-sensitive, unlike the
  // one-letter options.
  for (const Case& c : std::vector<Case>{
           {{"--export=xml"}, "unknown export format 'xml'; use csv, json or html"},
           {{"--export=CSV"}, "unknown export format 'CSV'; use csv, json or html"},
           {{"--export"}, "option '--export' needs a value (see hullcat --help)"},
           {{"--export="}, "unknown export format ''; use csv, json or html"},
           {{"--output=x.csv"}, "--output needs --export (see hullcat --help)"},
           {{"--table=hulls"}, "--table needs --export=csv (see hullcat --help)"},
           {{"--export=json", "--table=hulls"}, "--table needs --export=csv (see hullcat --help)"},
           {{"--export=csv", "--table=ships"},
            "unknown table 'ships'; use hulls, races, functions, engines, beams, torpedoes or "
            "host"},
           {{"--export=csv", "--output="}, "--output needs a file name (see hullcat --help)"},
           {{"--colour"}, "unrecognized option '--colour' (see hullcat --help)"},
           {{"--help=me"}, "option '--help' takes no value (see hullcat --help)"},
           {{"--version", "--frobnicate", "a"},
            "unrecognized option '--frobnicate' (see hullcat --help)"},
       }) {
    ResetOptions();
    const CommandLine line = ParseCommandLine(c.args);
    EXPECT_EQ(line.error, c.error) << testing::PrintToString(c.args);
    // Holds even where --export=csv itself is valid and only the table or output is wrong, so a
    // line with an error leaves no request to act on.
    EXPECT_FALSE(line.exportRequest.has_value()) << testing::PrintToString(c.args);
  }
}

TEST(CommandLine, HelpVersionAndTheEndOfOptions) {
  ResetOptions();
  CommandLine line = ParseCommandLine({"--help"});
  EXPECT_TRUE(line.help && !line.version && line.error.empty());
  line = ParseCommandLine({"/t", "--version"});
  EXPECT_TRUE(line.version && settings.optNoTitle);
  // After "--" every argument is the directory, even one that looks like an option.
  ResetOptions();
  line = ParseCommandLine({"--", "/t"});
  EXPECT_EQ(line.offending, std::nullopt);
  EXPECT_EQ(settings.gameDirectory, "/t");
  EXPECT_FALSE(settings.optNoTitle);
  ResetOptions();
  // Here "-x" is taken as the directory, which makes "--help" a surplus second one, reported with
  // its dashes.
  EXPECT_EQ(ParseCommandLine({"--", "-x", "--help"}).offending, "--help");
  // One-letter options that begin with "-" and "/" and hold a "-" stay offending.
  ResetOptions();
  // Only the first sign is dropped from the report: "-t-" gives "t-", and "/--export=csv" keeps
  // both dashes.
  EXPECT_EQ(ParseCommandLine({"-t-"}).offending, "t-");
  EXPECT_EQ(ParseCommandLine({"/--export=csv"}).offending, "--export=csv");

  const std::string help = HelpText();
  // rfind with position 0 can match only at the start, so this tests that the help begins with the
  // usage text.
  EXPECT_EQ(help.rfind(UsageText("?"), 0), 0u);
  // The newline before and the space after make the option match as a whole word at the start of a
  // line, not inside a sentence.
  for (const char* option :
       {"--export=FORMAT", "--output=FILE", "--table=TABLE", "--help", "--version"})
    EXPECT_NE(help.find("\n" + std::string(option) + " "), std::string::npos) << option;
  EXPECT_EQ(VersionText(),
            "hullcat (Vantor Hullcat) 1.1.20\n" + std::string(kRightsNoticeLine) + "\n");
}

TEST(CommandLine, UsageTextWordsAndComplaint) {
  // "?" asks for the usage and brings no complaint; another parameter, as "tq" below, puts its
  // complaint between the banner and the usage.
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
