// The start-up's files when the host fails a read of one of them: what was read so
// far cannot be trusted (zeros for a record, a text cut short), so the program
// ends naming the file instead of going on with it. A short file is no such failure
// (the readers' own tests cover what it gives).
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "config/config_reader.h"
#include "hullfunc/definition_file.h"
#include "shiplist/component_files.h"
#include "shiplist/hull_file.h"
#include "shiplist/race_mapping.h"
#include "shiplist/race_names.h"
#include "shiplist/short_names.h"
#include "support/hull_function_fixture.h"
#include "support/injected_fault.h"
#include "support/resource_fixture.h"
#include "support/test_exit.h"
#include "util/program_settings.h"

namespace hullcat {
namespace {

// A text of `lines` option lines, longer than the line reader's buffer.
std::string ConfigText(int lines) {
  std::string text;
  for (int i = 0; i < lines; ++i)
    text += "SensorRange = " + std::to_string(100 + i) + "\r\n";
  return text;
}

struct Case {
  std::string file;
  std::map<std::string, std::string> game;  // the game directory's files
  std::function<void()> load;
  uint32_t failedRead;  // counted from the first read of the load
};

TEST(StartupFaults, AFailedReadOfAStartUpFileEndsTheProgramNamingIt) {
  const std::string components = std::string(kEngineFileSize, 'e');
  const Case cases[] = {
      {"race.nm", {{"race.nm", std::string(682, 'r')}}, LoadRaceNames, 1},
      {"hullspec.dat", {{"hullspec.dat", std::string(600, 'h')}}, LoadHullSpecs, 1},
      {"engspec.dat",
       {{"engspec.dat", components},
        {"beamspec.dat", std::string(kBeamFileSize, 'b')},
        {"torpspec.dat", std::string(kTorpedoFileSize, 't')},
        {"truehull.dat", std::string(kTrueHullFileSize, '\0')}},
       LoadComponentSpecs,
       1},
      {"truehull.dat",
       {{"engspec.dat", components},
        {"beamspec.dat", std::string(kBeamFileSize, 'b')},
        {"torpspec.dat", std::string(kTorpedoFileSize, 't')},
        {"truehull.dat", std::string(kTrueHullFileSize, '\0')}},
       LoadComponentSpecs,
       4},
      {"names.usr", {{"names.usr", "[HULLS.SHORT]\n1 = One\n"}}, LoadShortNames, 1},
      {"friday.dat", {{"friday.dat", std::string(22, '\1')}}, LoadRaceMapping, 1},
      // The second read, in the middle of the file, after lines were taken from it.
      {"pconfig.src", {{"pconfig.src", ConfigText(80)}}, [] { ReadHostConfiguration(false); }, 2},
      {"shiplist.txt",
       {{"shiplist.txt", "%hullfunc\nHull = 1\nFunction = Cloak\n"}},
       [] {
         test::HullFunctionFixture hulls(2);
         LoadHullFunctions();
       },
       1},
      {"hullfunc.txt",
       {{"hullfunc.txt", "Hull = 1\nFunction = Cloak\n"}},
       [] {
         test::HullFunctionFixture hulls(2);
         LoadHullFunctions();
       },
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    test::ResourceState state;
    state.Install({});
    settings.gameDirectory = state.dir().MakeDir("GAME");
    settings.programDirectory = state.dir().MakeDir("PROG");
    for (const auto& [name, bytes] : c.game)
      state.dir().Write("GAME/" + name, bytes);
    const test::InjectedFault fault(platform::FaultKind::kRead, c.failedRead);
    const test::ExitResult result = test::ExpectProgramExit(c.load);
    EXPECT_EQ(result.code, 1);
    EXPECT_EQ(result.output, "\rFATAL: Can't read file " + c.file + "\n");
  }
}

}  // namespace
}  // namespace hullcat
