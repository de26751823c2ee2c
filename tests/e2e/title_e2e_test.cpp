/*
 * Starts a copy of the program with a good, absent or damaged title file and checks whether the
 * loading line is printed, which tells if the title took its place.
 */
#include <gtest/gtest.h>

#include "e2e/hullcat_e2e.h"

namespace hullcat::test {
namespace {

constexpr const char* kLoading = "Loading main data files...";

TEST(TitleE2e, TheTitleStandsInForTheLoadingLine) {
  struct Case {
    const char* what;
    bool titleFile;
    const char* damage;  // replaces title.vn when not null
    std::vector<std::string> arguments;
    bool loadingLine;
  };
  const std::vector<Case> cases = {
      {"title shown", true, nullptr, {}, false},
      {"title skipped with /t", true, nullptr, {"/t"}, true},
      {"no title file", false, nullptr, {}, true},
      {"a damaged title file", true, "\x05\x00\x00\x00\x03\x07\x01\x02\x00\x00", {}, true},
  };
  for (const Case& c : cases) {
    ProgramCopy program({"HULLCAT.RES"});
    if (c.titleFile) CopyFile(kBuildDir + "/title.vn", program.dir().File("title.vn"));
    // Comes after the copy so that it overwrites the good file. The length 10 is given because the
    // bytes include zeros, and a plain C string would end after the first byte.
    if (c.damage != nullptr) program.dir().Write("title.vn", std::string(c.damage, 10));
    RunResult r = program.Run(c.arguments);
    EXPECT_EQ(r.out.find(kLoading) != std::string::npos, c.loadingLine) << c.what << ": " << r.out;
  }
}

}  // namespace
}  // namespace hullcat::test
