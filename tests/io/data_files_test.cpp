/*
 * Checks where OpenDataFile finds a data file and how it fails when it can't. The result is left
 * in the global io.dataStream and io.ioStatus, and the directories come from the global settings,
 * so each of its tests sets up a ResourceState and its directories before the call. Failures that
 * end the program run inside ExpectProgramExit, which hands back the exit code and the output for
 * comparison.
 */
#include "io/data_files.h"

#include <gtest/gtest.h>

#include "io/fatal_error.h"
#include "io/io_state.h"
#include "io/line_reader.h"
#include "io/memory.h"
#include "support/injected_fault.h"
#include "support/resource_fixture.h"
#include "support/test_exit.h"
#include "util/program_settings.h"

namespace hullcat {
namespace {

using test::Bytes;
using test::ToBytes;

// Needs an open data stream, still at its start. The length passes through 16 bits, so the text
// must stay below 65536 bytes.
std::string ReadData() {
  std::string out(static_cast<size_t>(io.dataStream->GetSize()), '\0');
  ReadExact(*io.dataStream, out.data(), static_cast<uint16_t>(out.size()));
  return out;
}

TEST(OpenDataFile, GameDirectoryThenProgramDirectoryThenResource) {
  test::ResourceState state;
  state.Install({{527, tools::PackResource(ToBytes("from resource"))}});
  settings.gameDirectory = state.dir().MakeDir("GAME");
  settings.programDirectory = state.dir().MakeDir("PROG");
  state.dir().Write("GAME/Race.NM", std::string("from game"));
  state.dir().Write("PROG/race.nm", std::string("from program"));

  // Three places hold a copy with its own text, so the text read tells which one was opened.
  // Removing the winner each time lets the next place answer. The game copy is written as Race.NM,
  // so this also shows that case does not matter.
  OpenDataFile("race.nm", 527);
  ASSERT_NE(io.dataStream, nullptr);
  EXPECT_EQ(ReadData(), "from game");
  std::remove(state.dir().File("GAME/Race.NM").c_str());
  OpenDataFile("race.nm", 527);
  EXPECT_EQ(ReadData(), "from program");
  std::remove(state.dir().File("PROG/race.nm").c_str());
  OpenDataFile("race.nm", 527);
  EXPECT_EQ(ReadData(), "from resource");
  CloseDataFile();
  EXPECT_EQ(io.dataStream, nullptr);
}

// Resource number 0 means there is no built-in copy to fall back on: the caller gets no stream and
// status 2, and the program goes on.
TEST(OpenDataFile, MissingOptionalFileIsNoError) {
  test::ResourceState state;
  state.Install({});
  settings.gameDirectory = state.dir().MakeDir("GAME");
  OpenDataFile("names.usr", 0);
  EXPECT_EQ(io.dataStream, nullptr);
  EXPECT_EQ(io.ioStatus, 2);
}

TEST(OpenDataFile, MissingRequiredFileIsFatal) {
  test::ResourceState state;
  state.Install({});
  settings.gameDirectory = state.dir().MakeDir("GAME");
  // A number other than 0 makes the file required, and here resource 522 is not installed either.
  auto result = test::ExpectProgramExit([] { OpenDataFile("hullspec.dat", 522); });
  EXPECT_EQ(result.code, 1);
  EXPECT_EQ(result.output, "\rFATAL: Can't open file hullspec.dat\n");
  EXPECT_EQ(io.theResources, nullptr);  // the fatal end released the resources
}

// The built-in copy is read from a cached block that the open data stream holds
// locked: the fatal end closes the stream before it gives the cache back.
TEST(OpenDataFile, FatalErrorClosesTheDataStreamFirst) {
  test::ResourceState state;
  state.Install({{527, tools::PackResource(ToBytes("from resource"))}});
  settings.gameDirectory = state.dir().MakeDir("GAME");
  OpenDataFile("race.nm", 527);
  ASSERT_NE(io.dataStream, nullptr);
  auto result = test::ExpectProgramExit([] { FatalError("Something went wrong"); });
  EXPECT_EQ(result.output, "\rFATAL: Something went wrong\n");
  EXPECT_EQ(io.dataStream, nullptr);
}

// A built-in copy that is there but does not fit in memory is no missing file.
TEST(OpenDataFile, BuiltInCopyWithoutMemoryIsOutOfMemory) {
  test::ResourceState state;
  state.Install({{527, tools::PackResource(Bytes(4000, 'x'))}});
  settings.gameDirectory = state.dir().MakeDir("GAME");
  // Leaves 2000 bytes free, while the unpacked text needs 4000. The limit is set after the
  // installation, which needs memory of its own.
  SetHeapLimit(HeapBytesInUse() + 2000);
  auto result = test::ExpectProgramExit([] { OpenDataFile("race.nm", 527); });
  EXPECT_EQ(result.output, "\rFATAL: Out of memory\n");
  EXPECT_EQ(io.dataStream, nullptr);
}

// A built-in copy that could not be read is neither missing nor short of memory.
TEST(OpenDataFile, BuiltInCopyThatCannotBeReadIsAReadError) {
  test::ResourceState state;
  state.Install({{527, tools::PackResource(ToBytes("from resource"))}});
  settings.gameDirectory = state.dir().MakeDir("GAME");
  // Set only after Install, so that the first read to fail is one made by OpenDataFile.
  const test::InjectedFault fault(platform::FaultKind::kRead, 1);
  auto result = test::ExpectProgramExit([] { OpenDataFile("race.nm", 527); });
  EXPECT_EQ(result.code, 1);
  EXPECT_EQ(result.output, "\rFATAL: Can't read resource file.\n");
}

// A missing directory gives status 3, unlike the 2 for a missing file in an existing directory.
TEST(OpenFileStream, FailureSetsIoStatus) {
  test::ScratchDir dir;
  EXPECT_EQ(OpenFileStream(dir.File("none/x"), 0x3D00), nullptr);
  EXPECT_EQ(io.ioStatus, 3);
}

}  // namespace
}  // namespace hullcat
