// `make install` into a staging directory (DESTDIR) and a run of the installed
// program from there: it finds its data files in ../share/hullcat.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "e2e/hullcat_e2e.h"

namespace hullcat::test {
namespace {

TEST(InstallE2e, InstalledProgramFindsItsSharedData) {
  ScratchDir stage;
  RunOptions install;
  install.env["DESTDIR"] = stage.path();
  RunResult installed =
      RunProgram(CMAKE_COMMAND, {"--install", kBuildDir, "--prefix", "/opt/hullcat"}, install);
  ASSERT_EQ(installed.exitCode, 0) << installed.out << installed.err;
  const std::string prefix = "opt/hullcat/";
  // These files and no others: the export, too, is the program itself.
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(stage.path()))
    if (!entry.is_directory()) files.insert(entry.path().string().substr(stage.path().size()));
  std::set<std::string> expected;
  for (const char* file :
       {"bin/hullcat", "lib/hullcat/hullcat-sdl.so", "share/hullcat/HULLCAT.RES",
        "share/hullcat/hullcat.doc", "share/hullcat/title.vn", "share/hullcat/names.vn",
        "share/man/man6/hullcat.6", "share/applications/hullcat.desktop",
        "share/icons/hicolor/64x64/apps/hullcat.png"}) {
    expected.insert(prefix + file);
  }
  EXPECT_EQ(files, expected);
  EXPECT_NE(ReadFileBytes(stage.File(prefix + "share/man/man6/hullcat.6")).find(".TH HULLCAT 6"),
            std::string::npos);

  // Run from elsewhere: the title comes from share/hullcat/title.vn (so there is no
  // loading line), the resources from share/hullcat/HULLCAT.RES.
  ScratchDir elsewhere;
  RunOptions run;
  run.workingDirectory = elsewhere.path();
  run.env["HULLCAT_VIDEO"] = "headless";
  RunResult r = RunProgram(stage.File(prefix + "bin/hullcat"), {}, run);
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_EQ(r.out.find("FATAL"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("Loading main data files..."), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Thank you for using"), std::string::npos) << r.out;

  // The installed program exports the built-in list from its shared data.
  r = RunProgram(stage.File(prefix + "bin/hullcat"), {"--export=csv", "--table=engines"}, run);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out.rfind("id,name,money,", 0), 0u) << r.out;
  EXPECT_NE(r.out.find("\r\n9,"), std::string::npos) << r.out;

  // The window module comes from ../lib/hullcat: without a display the window back
  // end itself (not the module loader) says why there is no window.
  RunOptions window;
  window.workingDirectory = elsewhere.path();
  window.env = {{"HULLCAT_VIDEO", "sdl"},
                {"DISPLAY", ""},
                {"WAYLAND_DISPLAY", ""},
                {"SDL_VIDEODRIVER", "hullcat-no-such-driver"}};
  r = RunProgram(stage.File(prefix + "bin/hullcat"), {"/t"}, window);
  EXPECT_EQ(r.exitCode, 1) << r.out << r.err;
  EXPECT_NE(r.err.find("Hullcat: no window: "), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("window module"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace hullcat::test
