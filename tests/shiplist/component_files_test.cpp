/*
 * Checks how engine, beam, torpedo and true-hull data get from bytes into the shared ships state.
 * One fixture writes a full-sized set of files to a game directory, and its tests replace or
 * remove one of them before calling LoadComponentSpecs; the other hands in-memory streams straight
 * to the readers. Between them they pin down the size rules, the fall-back from disk to a stored
 * resource and the exit when neither has the file.
 */
#include "shiplist/component_files.h"

#include <gtest/gtest.h>

#include "io/byte_stream.h"
#include "shiplist/hull_file.h"
#include "shiplist/ship_list.h"
#include "shiplist/shiplist_state.h"
#include "support/fresh_state.h"
#include "support/resource_fixture.h"
#include "support/shiplist_bytes.h"
#include "support/test_exit.h"
#include "util/program_settings.h"

namespace hullcat {
namespace {

using test::Bytes;

// truehull.dat whose entry for player p, slot s is p * 100 + s, cut or padded to
// `bytes` (padding repeats the pattern, so bytes past 440 would show).
Bytes TrueHullFile(size_t bytes) {
  Bytes out;
  for (int i = 0; out.size() < bytes; ++i) {
    int entry = i % 220;
    // Entry 0 gives 101; entry 219, the last, gives (219 / 20 + 1) * 100 + 19 + 1 = 1120.
    tools::PutI16(out, static_cast<int16_t>((entry / 20 + 1) * 100 + entry % 20 + 1));
  }
  // Entries are added two bytes at a time, so an odd size such as 439 overshoots to 440 and is cut
  // back here.
  out.resize(bytes);
  return out;
}

class ComponentFilesTest : public test::FreshStateTest {
 protected:
  void SetUp() override {
    FreshStateTest::SetUp();
    // No built-in copies are installed, so a load depends on the files written below until a test
    // installs one.
    state_.Install({});
    settings.gameDirectory = state_.dir().MakeDir("GAME");
    Write("engspec.dat",
          test::ComponentFileOf({"Engine One", "", "", "", "", "", "", "", "Engine Nine"}, 9, 66));
    Write("beamspec.dat", test::ComponentFileOf({"Beam One"}, 10, 36));
    Write("torpspec.dat",
          test::ComponentFileOf({"Torp One", "", "", "", "", "", "", "", "", "Torp Ten"}, 10, 38));
    Write("truehull.dat", TrueHullFile(440));
  }
  void Write(const std::string& name, const Bytes& bytes) {
    state_.dir().Write("GAME/" + name, bytes);
  }
  test::ResourceState state_;
};

TEST_F(ComponentFilesTest, ReadsEveryRecordInItsPlace) {
  LoadComponentSpecs();
  EXPECT_EQ(ComponentName(kComponentEngine, 1), "Engine One");
  EXPECT_EQ(ComponentName(kComponentEngine, 9), "Engine Nine");
  EXPECT_EQ(ComponentName(kComponentBeam, 1), "Beam One");
  EXPECT_EQ(ComponentName(kComponentTorpedo, 10), "Torp Ten");
  EXPECT_EQ(ComponentName(kComponentTorpedo, 2), "");
  // The table counts players and slots from 0, while component numbers count from 1.
  EXPECT_EQ(ships.trueHulls[0][0], 101);
  EXPECT_EQ(ships.trueHulls[0][19], 120);
  EXPECT_EQ(ships.trueHulls[10][0], 1101);
  EXPECT_EQ(ships.trueHulls[10][19], 1120);
  EXPECT_EQ(ships.loadedTrueHulls, ships.trueHulls);
}

// The readers fed from bytes in memory.
class ComponentRecordsTest : public test::FreshStateTest {};

TEST_F(ComponentRecordsTest, TrueHullFileSizes) {
  struct Case {
    size_t bytes;
    int16_t firstEntry;  // player 1 slot 1
    int16_t lastEntry;   // player 11 slot 20
  };
  // One byte under 440 gives zeros for the table; bytes past 440 are ignored.
  for (const Case& c : std::vector<Case>{{439, 0, 0}, {440, 101, 1120}, {1000, 101, 1120}}) {
    ByteStream stream(TrueHullFile(c.bytes));
    ReadTrueHullTable(stream);
    EXPECT_EQ(ships.trueHulls[0][0], c.firstEntry) << c.bytes;
    EXPECT_EQ(ships.trueHulls[10][19], c.lastEntry) << c.bytes;
    EXPECT_EQ(ships.loadedTrueHulls, ships.trueHulls) << c.bytes;
  }
}

TEST_F(ComponentRecordsTest, ShortComponentFileGivesEmptyRecords) {
  Bytes engines = test::ComponentFileOf({"Engine One"}, 9, 66);
  // 593 of the 594 bytes remain: eight records are still whole, yet none may be kept.
  engines.pop_back();
  ByteStream shortStream(engines);
  ReadEngineSpecs(shortStream);
  for (int e = 1; e <= kEngineCount; ++e) {
    for (uint8_t byte : ships.engineSpecs[e].raw)
      ASSERT_EQ(byte, 0) << "engine " << e;
  }
  ByteStream beams(test::ComponentFileOf({"Beam One"}, 10, 36));
  ReadBeamSpecs(beams);
  EXPECT_EQ(ComponentName(kComponentBeam, 1), "Beam One");
}

TEST_F(ComponentFilesTest, TrueHullEntriesOutsideTheHullListStayAsRead) {
  Write("hullspec.dat", test::HullFileOf({"A", "B", "C"}));
  Bytes table(440, 0);
  // Entries are little-endian, and their high bytes stay 0 from the fill.
  table[0] = 3;                      // player 1 slot 1: hull 3
  table[2] = 4;                      // slot 2: hull 4, beyond the list
  table[4] = 0xFF, table[5] = 0xFF;  // slot 3: -1
  Write("truehull.dat", table);
  // Three hulls are known before the table is read, and it still keeps 4 and -1. Code that uses an
  // entry has to ask IsValidHull first.
  LoadHullSpecs();
  LoadComponentSpecs();
  EXPECT_EQ(ships.trueHulls[0][1], 4);
  EXPECT_EQ(ships.trueHulls[0][2], -1);
  EXPECT_EQ(ships.loadedTrueHulls, ships.trueHulls);
  EXPECT_TRUE(IsValidHull(ships.trueHulls[0][0]));
  EXPECT_FALSE(IsValidHull(ships.trueHulls[0][1]));
  EXPECT_FALSE(IsValidHull(ships.trueHulls[0][2]));
  EXPECT_FALSE(IsValidHull(ships.trueHulls[0][3]));  // an empty slot
}

TEST_F(ComponentFilesTest, BuiltInCopyServesAMissingFileSilently) {
  std::remove(state_.dir().File("GAME/engspec.dat").c_str());
  // Only the engine records come from a resource here; the other files are still on disk.
  state_.Install({{521, tools::PackResource(test::ComponentFileOf({"Stored Engine"}, 9, 66))}});
  std::string out = test::CaptureStdout([] { LoadComponentSpecs(); });
  EXPECT_EQ(out, "");
  EXPECT_EQ(ComponentName(kComponentEngine, 1), "Stored Engine");
}

TEST_F(ComponentFilesTest, FileFoundNowhereIsFatal) {
  // SetUp installed no resources, so with the file gone the fall-back finds nothing either.
  std::remove(state_.dir().File("GAME/torpspec.dat").c_str());
  auto result = test::ExpectProgramExit([] { LoadComponentSpecs(); });
  EXPECT_EQ(result.code, 1);
  EXPECT_EQ(result.output, "\rFATAL: Can't open file torpspec.dat\n");
}

}  // namespace
}  // namespace hullcat
