#include "shell/data_directory.h"

#include <gtest/gtest.h>

#include "support/scratch_dir.h"

namespace hullcat {
namespace {

// An installed tree (bin/, share/hullcat/) and a build tree side by side: the files
// beside the program win, the shared directory serves when they are not there, and
// with neither the program's own directory is named.
TEST(DataDirectory, BesideTheProgramElseTheSharedDirectory) {
  test::ScratchDir dir;
  dir.MakeDir("usr");
  dir.MakeDir("usr/bin");
  dir.MakeDir("usr/share");
  dir.MakeDir("usr/share/hullcat");
  dir.Write("usr/share/hullcat/HULLCAT.RES", "resources");
  dir.MakeDir("build");
  dir.Write("build/hullcat.res", "resources in lower case");
  dir.MakeDir("vn");
  dir.Write("vn/VN.RES", "the other resource file");
  dir.MakeDir("none");
  dir.MakeDir("none/bin");
  dir.MakeDir("dirs");
  dir.MakeDir("dirs/bin");
  dir.MakeDir("dirs/bin/HULLCAT.RES");  // a directory is no resource file
  dir.MakeDir("dirs/share");
  dir.MakeDir("dirs/share/hullcat");
  dir.Write("dirs/share/hullcat/VN.RES", "resources");
  struct Case {
    const char* program;
    std::string want;
  };
  const Case cases[] = {
      {"usr/bin/hullcat", dir.File("usr/share/hullcat/")},
      {"build/hullcat", dir.File("build/")},
      {"vn/hullcat", dir.File("vn/")},
      {"none/bin/hullcat", dir.File("none/bin/")},
      {"dirs/bin/hullcat", dir.File("dirs/share/hullcat/")},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FindDataDirectory(dir.File(c.program)), c.want) << c.program;
}

}  // namespace
}  // namespace hullcat
