/*
 * Starts the real program headless and judges it by exit code and printed text: a normal start and
 * end with each of four options, then a start whose resource file lacks five entries.
 */
#include <gtest/gtest.h>

#include "e2e/hullcat_e2e.h"
#include "lib/resource_packer.h"

namespace hullcat::test {
namespace {

const std::string kFarewell = "Thank you for using Vantor.\n";

TEST(GraphicsE2e, IntoGraphicsAndBackInEachMode) {
  ScratchDir game;
  game.Write("HULLSPEC.DAT", std::string(6630, '\0'));
  for (const char* option : {"/t", "/tv", "/tb", "/tw"}) {
    RunResult r = RunHullcat({game.path(), option});
    EXPECT_EQ(r.exitCode, 0) << option << ": " << r.out << r.err;
    EXPECT_EQ(r.out.rfind("Loading main data files...", 0), 0u) << option << ": " << r.out;
    EXPECT_NE(r.out.find(kFarewell), std::string::npos) << option << ": " << r.out;
    EXPECT_EQ(r.out.find("FATAL"), std::string::npos) << option << ": " << r.out;
  }
}

TEST(GraphicsE2e, ResourceFileWithoutFontsIsFatal) {
  ProgramCopy program({});
  // ProgramCopy was given no data files, so this reduced file is the only HULLCAT.RES beside the
  // copied binary.
  program.dir().Write("HULLCAT.RES", BuildResourcesWithout({3900, 3901, 3902, 3903, 3904}));
  RunResult r = program.Run({"/t"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, "Loading main data files...\rFATAL: Error loading fonts.\n");
}

}  // namespace
}  // namespace hullcat::test
