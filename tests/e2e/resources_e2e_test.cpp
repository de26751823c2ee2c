/*
 * Runs the program with its resource file absent, supplied under a second name, or joined by a
 * hull file of a chosen size, and judges start-up by the output and exit code.
 */
#include <gtest/gtest.h>

#include "e2e/hullcat_e2e.h"

namespace hullcat::test {
namespace {

// Marks the start of each whole 60-byte record and leaves the rest zero. 6630 bytes give 110
// marked records, the last at offset 6540, and 30 zero bytes at the end that the loop's bound
// leaves alone.
std::string HullFile(size_t bytes) {
  std::string data(bytes, '\0');
  for (size_t i = 0; i + 60 <= bytes; i += 60)
    data.replace(i, 4, "Hull");
  return data;
}

TEST(ResourcesE2e, NoResourceFileIsFatal) {
  ProgramCopy program({});
  RunResult r = program.Run({"/t"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, "Loading main data files...\rFATAL: Can't open resource file.\n");
}

TEST(ResourcesE2e, VnResServesWhenHullcatResIsMissing) {
  ProgramCopy program({});
  CopyFile(kBuildDir + "/HULLCAT.RES", program.dir().File("VN.RES"));
  RunResult r = program.Run({"/t"});
  EXPECT_EQ(r.out.find("Can't open resource file"), std::string::npos) << r.out;
}

TEST(ResourcesE2e, HullFileSizes) {
  struct Case {
    size_t bytes;
    bool accepted;
  };
  for (const Case& c : std::vector<Case>{{6630, true}, {13260, false}}) {
    ScratchDir game;
    game.Write("HULLSPEC.DAT", HullFile(c.bytes));
    RunResult r = RunHullcat({game.path(), "/t"});
    if (c.accepted) {
      EXPECT_EQ(r.out.find("FATAL"), std::string::npos) << c.bytes << ": " << r.out;
    } else {
      EXPECT_EQ(r.exitCode, 1);
      EXPECT_NE(r.out.find("\rFATAL: Invalid Hull specification file.\n"), std::string::npos)
          << r.out;
    }
  }
}

}  // namespace
}  // namespace hullcat::test
