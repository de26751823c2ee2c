/*
 * Runs the start-up steps that open the resource files and check the game directory, with files
 * written into the directory of a test::ResourceState. The program or game directory setting has
 * to point there before a step is called. OpenMainResources comes before LoadExtraResources, which
 * places its files in front of the main one. Most files hold resource 1 with a text of their own,
 * so reading it back through io.theResources tells which file answered. Fatal endings are compared
 * by exit code and complete output.
 */
#include "shell/startup.h"

#include <gtest/gtest.h>

#include "io/io_state.h"
#include "support/injected_fault.h"
#include "support/resource_fixture.h"
#include "support/test_exit.h"
#include "util/program_settings.h"
#include "util/strings.h"

namespace hullcat {
namespace {

using test::ToBytes;

// Selects before asking for the size, because GetSize is about the selected resource. An id that
// no open file has gives "<missing>", which differs from all texts the tests store.
std::string ReadResource(uint16_t id) {
  if (!io.theResources->Select(id)) return "<missing>";
  std::string out(static_cast<size_t>(io.theResources->GetSize()), '\0');
  ReadExact(*io.theResources, out.data(), static_cast<uint16_t>(out.size()));
  return out;
}

TEST(Startup, MainResourceFilePrefersHullcatRes) {
  test::ResourceState state;
  settings.programDirectory = state.dir().path();
  state.dir().Write("HULLCAT.RES", tools::BuildResourceFile({{1, ToBytes("hullcat")}}));
  state.dir().Write("VN.RES", tools::BuildResourceFile({{1, ToBytes("vn")}}));
  OpenMainResources();
  EXPECT_EQ(ReadResource(1), "hullcat");
  // The first file is closed before its name is removed; the pointer must not be used again until
  // the next OpenMainResources sets it.
  delete io.theResources;
  std::remove(state.dir().File("HULLCAT.RES").c_str());
  OpenMainResources();
  EXPECT_EQ(ReadResource(1), "vn");
}

TEST(Startup, NoResourceFileIsFatal) {
  test::ResourceState state;
  settings.programDirectory = state.dir().path();
  auto result = test::ExpectProgramExit([] { OpenMainResources(); });
  EXPECT_EQ(result.code, 1);
  EXPECT_EQ(result.output, "\rFATAL: Can't open resource file.\n");
}

// The main resource file that opens but cannot be read is not called missing; an
// extra one is skipped as one that does not open.
TEST(Startup, AResourceFileThatCannotBeReadIsAReadError) {
  test::ResourceState state;
  settings.programDirectory = state.dir().path();
  state.dir().Write("HULLCAT.RES", tools::BuildResourceFile({{1, ToBytes("main")}}));
  state.dir().Write("extra.res", tools::BuildResourceFile({{1, ToBytes("extra")}}));
  state.dir().Write("vn-res.cfg", std::string("extra.res\n"));
  {
    // The fault lasts only for this block, so the OpenMainResources after it reads the same file
    // without trouble.
    const test::InjectedFault fault(platform::FaultKind::kRead, 1);
    auto result = test::ExpectProgramExit([] { OpenMainResources(); });
    EXPECT_EQ(result.code, 1);
    EXPECT_EQ(result.output, "\rFATAL: Can't read resource file.\n");
  }
  OpenMainResources();
  {
    // The list's first read gives its line; the next read is extra.res's header.
    const test::InjectedFault fault(platform::FaultKind::kRead, 2);
    LoadExtraResources();
  }
  // extra.res has a resource 1 too, so "main" shows that it was not put in front.
  EXPECT_EQ(ReadResource(1), "main");
}

TEST(Startup, ExtraResourceFilesStandInFrontInReverseOrder) {
  test::ResourceState state;
  settings.programDirectory = state.dir().path();
  state.dir().Write(
      "HULLCAT.RES",
      tools::BuildResourceFile({{1, ToBytes("main")}, {2, ToBytes("main")}, {3, ToBytes("main")}}));
  state.dir().Write("extra.res",
                    tools::BuildResourceFile({{1, ToBytes("extra")}, {2, ToBytes("extra")}}));
  state.dir().Write("later.res", tools::BuildResourceFile({{1, ToBytes("later")}}));
  // The lines cover blanks before a name, a comment after it, both line endings, a line without a
  // name, a file that does not exist and a last line without a line end. None of them may stop the
  // lines that follow.
  state.dir().Write("vn-res.cfg", std::string("  extra.res ; the first extra file\r\n"
                                              "; only a comment\n"
                                              "\n"
                                              "missing.res\n"
                                              "later.res"));
  OpenMainResources();
  LoadExtraResources();
  // later.res is listed last and so is asked first, but it has only resource 1. Number 2 falls
  // through to extra.res and number 3 to the main file.
  EXPECT_EQ(ReadResource(1), "later");
  EXPECT_EQ(ReadResource(2), "extra");
  EXPECT_EQ(ReadResource(3), "main");
}

TEST(Startup, ExtraResourceLinesCutInTheirNameAreSkipped) {
  test::ResourceState state;
  settings.programDirectory = state.dir().path();
  state.dir().Write("HULLCAT.RES", tools::BuildResourceFile({{1, ToBytes("main")}}));
  state.dir().Write("extra.res", tools::BuildResourceFile({{1, ToBytes("extra")}}));
  state.dir().Write("later.res", tools::BuildResourceFile({{1, ToBytes("later")}}));
  // The second name is cut to 255 characters just after "later.res"; a comment
  // that runs past the length leaves the name before it whole.
  std::string cutName;
  // Stops at 246 characters, since 246 + 9 is 255. The repeated "./" stays in the same directory,
  // so the name cut after "later.res" would still lead to an existing file and resource 1 would
  // read "later".
  while (cutName.size() + 9 < 255)
    cutName += "./";
  cutName = cutName.substr(0, 246) + "later.res" + "_another";
  ASSERT_EQ(cutName.find("later.res"), 246u);
  state.dir().Write("vn-res.cfg", "extra.res ;" + std::string(300, 'x') + "\n" + cutName + "\n");
  OpenMainResources();
  LoadExtraResources();
  EXPECT_EQ(ReadResource(1), "extra");
}

TEST(Startup, GameDirectoryGetsItsDelimiter) {
  test::ResourceState state;
  // The directory is created in lower case but set in upper case, and the check has to find it all
  // the same. The setting keeps its spelling and gains only the slash.
  settings.gameDirectory = state.dir().path() + "GAME";
  state.dir().MakeDir("game");
  CheckGameDirectory();
  EXPECT_EQ(settings.gameDirectory, state.dir().path() + "GAME/");
  settings.gameDirectory = state.dir().path() + "NONE";
  auto result = test::ExpectProgramExit([] { CheckGameDirectory(); });
  EXPECT_EQ(result.code, 1);
  EXPECT_EQ(result.output, "The specified game directory, '" + UpperCaseText(state.dir().path()) +
                               "NONE/', does not exist.\n");
}

// A file where the directory belongs is named as such, however it is spelled.
TEST(Startup, GameDirectoryMessages) {
  test::ResourceState state;
  state.dir().Write("hullspec.dat", "x");
  const std::string shown = UpperCaseText(state.dir().path());
  struct Case {
    std::string given, message;
  };
  // The third spelling already ends in a slash and must not get a second one; all three give the
  // same message.
  for (const Case& c : {Case{"hullspec.dat", "HULLSPEC.DAT/', is not a directory."},
                        Case{"HULLSPEC.DAT", "HULLSPEC.DAT/', is not a directory."},
                        Case{"hullspec.dat/", "HULLSPEC.DAT/', is not a directory."}}) {
    settings.gameDirectory = state.dir().path() + c.given;
    auto result = test::ExpectProgramExit([] { CheckGameDirectory(); });
    EXPECT_EQ(result.code, 1) << c.given;
    EXPECT_EQ(result.output, "The specified game directory, '" + shown + c.message + "\n")
        << c.given;
  }
}

}  // namespace
}  // namespace hullcat
