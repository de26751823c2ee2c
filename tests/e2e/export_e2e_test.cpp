// The export as a user runs it: to standard output or a file, without a window;
// the one-line errors of a bad format, an unwritable file or a missing directory;
// a damaged game directory ends with the program's own FATAL line and leaves no
// file; a small heap ends cleanly; a game with both a PHost configuration and an
// SRace file is read as PHost without a question and keeps both files; --help and
// --version.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/hullcat_e2e.h"

namespace hullcat::test {
namespace {

const std::string kDefaultsSource =
    std::string(HULLCAT_SOURCE_DIR) + "/data/config/phost-defaults.src";
const std::string kFarewell = "Thank you for using Vantor.";

std::vector<std::string> Names(const ScratchDir& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    names.push_back(entry.path().filename().string());
  // Directory iteration has no defined order, so the names are sorted to compare with a fixed
  // list. Comparing the whole list also reveals a stray temporary file.
  std::sort(names.begin(), names.end());
  return names;
}

// The line of `text` that holds "FATAL: ", from there to its end; empty without one.
std::string FatalLine(const std::string& text) {
  const size_t at = text.find("FATAL: ");
  if (at == std::string::npos) return {};
  // Without a newline the length becomes huge and substr stops at the end of the text. A carriage
  // return before the word is dropped: "\rFATAL: Out of memory\n" gives "FATAL: Out of memory".
  return text.substr(at, text.find('\n', at) - at);
}

TEST(ExportE2e, ToStandardOutputOrAFileWithoutAWindow) {
  // A window is never opened: without a window back end it would be an error.
  RunOptions options;
  options.env["HULLCAT_VIDEO"] = "sdl";
  RunResult r = RunHullcat({"--export=csv"}, options);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // rfind with position 0 can match only at the start, so this is a prefix test. Anything printed
  // ahead of the header, even one blank line, would fail it.
  EXPECT_EQ(r.out.rfind("id,name,short_name,", 0), 0u) << r.out.substr(0, 200);
  // Standard output carries the data itself, so the loading line and the farewell of the
  // interactive program must not be mixed into it.
  EXPECT_EQ(r.out.find("Loading"), std::string::npos);
  EXPECT_EQ(r.out.find(kFarewell), std::string::npos);
  // Kept as a copy because r is assigned again below, and the file has to match these bytes.
  const std::string csv = r.out;

  ScratchDir dir;
  r = RunHullcat({"--export", "csv", "--output", dir.File("ships.csv")});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  // Joining both streams checks in one step that an export to a file is silent.
  EXPECT_EQ(r.out + r.err, "");
  EXPECT_EQ(ReadFileBytes(dir.File("ships.csv")), csv);
  EXPECT_EQ(Names(dir), std::vector<std::string>{"ships.csv"});

  // "-" is standard output; each format and table says what it is at its start.
  struct Case {
    std::vector<std::string> args;
    std::string start;
  };
  for (const Case& c : std::vector<Case>{
           {{"--export=json", "--output=-"}, "{\n  \"format\": \"hullcat-ship-list\","},
           {{"--export=html"}, "<!DOCTYPE html>\n"},
           {{"--export=csv", "--table=races"}, "player,long_name,short_name,adjective,race,"},
           {{"--export=csv", "--table=engines"}, "id,name"},
       }) {
    r = RunHullcat(c.args);
    EXPECT_EQ(r.exitCode, 0) << testing::PrintToString(c.args) << r.err;
    EXPECT_EQ(r.out.rfind(c.start, 0), 0u) << testing::PrintToString(c.args);
  }
}

TEST(ExportE2e, BadRequestsGiveOneLineAndLeaveNothing) {
  ScratchDir dir;
  dir.Write("kept.csv", "old contents");
  const std::string missing = dir.File("nothing");
  // The message shows the directory in capitals with a slash added, so a path ending in
  // "a/nothing" is expected as "A/NOTHING/". The cast to unsigned char matters because toupper is
  // undefined for negative values.
  std::string upper = missing + "/";
  for (char& c : upper)
    c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  for (const Case& c : std::vector<Case>{
           {{"--export=xml", "--output=" + dir.File("x")},
            "hullcat: unknown export format 'xml'; use csv, json or html\n"},
           {{"--export=csv", "--output=" + dir.File("no/ships.csv")},
            "hullcat: cannot write '" + dir.File("no/ships.csv") +
                "': No such file or directory\n"},
           {{"--export=csv", "--output=" + dir.path()},
            "hullcat: cannot write '" + dir.path() + "': Is a directory\n"},
           {{"--export=csv", "--output=" + dir.File("x"), missing},
            "The specified game directory, '" + upper + "', does not exist.\n"},
           {{"--export=json", "--table=hulls"},
            "hullcat: --table needs --export=csv (see hullcat --help)\n"},
           {{"--colour"}, "hullcat: unrecognized option '--colour' (see hullcat --help)\n"},
       }) {
    const RunResult r = RunHullcat(c.args);
    EXPECT_EQ(r.exitCode, 1) << testing::PrintToString(c.args);
    EXPECT_EQ(r.err, c.err) << testing::PrintToString(c.args);
    // The error belongs on standard error alone, so that a caller who redirects standard output
    // never gets a message in place of data.
    EXPECT_EQ(r.out, "") << testing::PrintToString(c.args);
  }
  // Checked once after all the cases: neither the refused format nor the missing game directory
  // may have created "x", and the failed writes may not have left anything either.
  EXPECT_EQ(Names(dir), std::vector<std::string>{"kept.csv"});
  EXPECT_EQ(ReadFileBytes(dir.File("kept.csv")), "old contents");
}

TEST(ExportE2e, ADamagedGameDirectoryEndsWithTheProgramsFatalLine) {
  struct Case {
    const char* file;
    std::string bytes;
    bool fatal;
  };
  // An empty hullspec.dat, one of 13260 bytes and one of 59 are all fatal, while a 10-byte
  // engspec.dat is tolerated and both runs exit with 0.
  for (const Case& c : std::vector<Case>{{"hullspec.dat", "", true},
                                         {"hullspec.dat", std::string(221 * 60, 'x'), true},
                                         {"hullspec.dat", std::string(59, 'x'), true},
                                         {"engspec.dat", std::string(10, '\1'), false}}) {
    ScratchDir game, out;
    game.Write(c.file, c.bytes);
    out.Write("ships.json", "the last good export");
    // The ordinary program serves as the reference: the export must agree with its exit code and
    // its FATAL line, whatever they are. The program prints that line on standard output, the
    // export on standard error.
    const RunResult program = RunHullcat({game.path(), "/t"});
    const RunResult exported =
        RunHullcat({"--export=json", "--output=" + out.File("ships.json"), game.path()});
    const std::string what = std::string(c.file) + " of " + std::to_string(c.bytes.size());
    EXPECT_EQ(program.exitCode, c.fatal ? 1 : 0) << what << ": " << program.out;
    EXPECT_EQ(exported.exitCode, program.exitCode) << what << ": " << exported.err;
    // In the tolerated case neither text has such a line and two empty strings are compared.
    EXPECT_EQ(FatalLine(exported.err), FatalLine(program.out)) << what;
    EXPECT_EQ(exported.out, "") << what;
    // A successful export replaces ships.json, so the checks that the old contents survive apply
    // to the fatal cases only.
    if (!c.fatal) continue;
    EXPECT_EQ(FatalLine(exported.err), "FATAL: Invalid Hull specification file.") << what;
    EXPECT_EQ(Names(out), std::vector<std::string>{"ships.json"}) << what;
    EXPECT_EQ(ReadFileBytes(out.File("ships.json")), "the last good export") << what;
  }
  // Without its resource file the program cannot start, nor can the export.
  ProgramCopy bare({});
  const RunResult program = bare.Run({"/t"});
  const RunResult exported = bare.Run({"--export=csv"});
  EXPECT_EQ(FatalLine(program.out), "FATAL: Can't open resource file.");
  EXPECT_EQ(exported.exitCode, 1);
  // Compared in full, unlike the line above, so the leading carriage return and the closing
  // newline count as well.
  EXPECT_EQ(exported.err, "\rFATAL: Can't open resource file.\n");
  EXPECT_EQ(exported.out, "");
}

TEST(ExportE2e, UnderASmallHeapTheExportIsWholeOrOutOfMemory) {
  const RunResult full = RunHullcat({"--export=html"});
  // An assertion that stops the test, since every successful run below is compared with this page.
  ASSERT_EQ(full.exitCode, 0);
  bool outOfMemorySeen = false;
  // No limit is tied to an outcome, so a change in memory use does not break the test: each run
  // may succeed or fail, but nothing in between.
  for (uint32_t limit : {0u, 4000u, 30000u, 90000u, 150000u, 250000u, 400000u}) {
    ScratchDir dir;
    RunOptions options;
    options.env["HULLCAT_HEAP_LIMIT"] = std::to_string(limit);
    const RunResult r =
        RunHullcat({"--export=html", "--output=" + dir.File("ships.html")}, options);
    const std::string what = "limit " + std::to_string(limit) + ": " + r.err;
    // A crash or a hang must not pass for running out of memory.
    EXPECT_FALSE(r.timedOut || r.signal != 0) << what;
    EXPECT_EQ(r.out, "") << what;
    if (r.exitCode == 0) {
      EXPECT_EQ(r.err, "") << what;
      EXPECT_EQ(ReadFileBytes(dir.File("ships.html")), full.out) << what;
    } else {
      outOfMemorySeen = true;
      EXPECT_EQ(r.exitCode, 1) << what;
      EXPECT_EQ(r.err, "\rFATAL: Out of memory\n") << what;
      // The directory started empty, so a partly written page or a temporary file would show here.
      EXPECT_TRUE(Names(dir).empty()) << what;
    }
  }
  // Without this the test would still pass if the limit were ignored and every export succeeded.
  EXPECT_TRUE(outOfMemorySeen);
}

TEST(ExportE2e, PHostWithAnSRaceFileIsReadWithoutAQuestionAndDeletesNothing) {
  ScratchDir game;
  CopyFile(kDefaultsSource, game.File("pconfig.src"));
  game.Write("FRIDAY.DAT", std::string(22, '\1'));
  RunOptions options;
  // An answer lies ready, so a question that took it as consent to delete a file would be noticed
  // in the directory listing below.
  options.input = "y\n";
  const RunResult r = RunHullcat({"--export=csv", "--table=host", game.path()}, options);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_NE(r.out.find(",PHost"), std::string::npos) << r.out;
  // Capitals sort before small letters in byte order, hence FRIDAY.DAT first.
  EXPECT_EQ(Names(game), (std::vector<std::string>{"FRIDAY.DAT", "pconfig.src"}));
}

TEST(ExportE2e, HelpAndVersionAsGnuProgramsHaveThem) {
  RunResult r = RunHullcat({"--help"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_NE(r.out.find("Usage: HULLCAT [directory] [options]\n"), std::string::npos);
  // The newline in front ties the option to the start of a line, so a mention inside a sentence
  // does not count.
  EXPECT_NE(r.out.find("\n--export=FORMAT  "), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("Unknown parameter"), std::string::npos);
  r = RunHullcat({"--version"});
  EXPECT_EQ(r.exitCode, 0);
  // The version number is part of the expected text and has to change together with the program's.
  EXPECT_EQ(r.out.rfind("hullcat (Vantor Hullcat) 1.1.20\n", 0), 0u) << r.out;
  // The one-letter forms are as they were: /? is the usage text with exit code 1.
  r = RunHullcat({"/?"});
  EXPECT_EQ(r.exitCode, 1);
  // The absence of --export shows that /? still prints its own text and not that of --help.
  EXPECT_EQ(r.out.find("--export"), std::string::npos);
}

}  // namespace
}  // namespace hullcat::test
