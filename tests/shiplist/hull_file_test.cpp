/*
 * Checks the reading of 60-byte hull records into the shared ships state and what is derived from
 * them: the hull count, the custom hull at index 0, short names, picture resources and armament
 * classes. HullRecordsTest feeds ReadHullSpecs from memory, while HullFileTest goes through
 * LoadHullSpecs to see where the file is found. Classes come from a separate ClassifyHulls call
 * that needs the records in place.
 */
#include "shiplist/hull_file.h"

#include <gtest/gtest.h>

#include "io/byte_stream.h"
#include "io/data_files.h"
#include "io/io_state.h"
#include "io/memory.h"
#include "shiplist/ship_list.h"
#include "shiplist/shiplist_state.h"
#include "support/fresh_state.h"
#include "support/resource_fixture.h"
#include "support/test_exit.h"
#include "util/program_settings.h"

namespace hullcat {
namespace {

using test::Bytes;

// A hull record with a name, a picture number and the armament counts.
Bytes HullRecord(const std::string& name, int16_t picture, int16_t bays = 0, int16_t launchers = 0,
                 int16_t beams = 0) {
  Bytes r;
  tools::PutField(r, name, 30);
  tools::PutI16(r, picture);
  // Name and picture take bytes 0 to 31, and fourteen 16-bit fields fill the rest up to 60. A
  // field with no argument of its own holds its offset as its value.
  for (int offset = 32; offset < 60; offset += 2) {
    int16_t v = offset == kHullFighterBays        ? bays
                : offset == kHullTorpedoLaunchers ? launchers
                : offset == kHullBeams            ? beams
                                                  : static_cast<int16_t>(offset);
    tools::PutI16(r, v);
  }
  return r;
}

Bytes Hulls(int count) {
  Bytes all;
  for (int i = 1; i <= count; ++i) {
    Bytes r = HullRecord("Hull " + std::to_string(i), static_cast<int16_t>(i));
    all.insert(all.end(), r.begin(), r.end());
  }
  return all;
}

// The hull reader fed from bytes in memory.
class HullRecordsTest : public test::FreshStateTest {
 protected:
  // Static, so a lambda without captures can call it.
  static void ReadHulls(const Bytes& bytes) {
    ByteStream stream(bytes);
    ReadHullSpecs(stream);
  }
};

// Where hullspec.dat is found.
class HullFileTest : public test::FreshStateTest {
 protected:
  void SetUp() override {
    FreshStateTest::SetUp();
    state_.Install({});
    settings.gameDirectory = state_.dir().MakeDir("GAME");
  }
  test::ResourceState state_;
};

TEST_F(HullRecordsTest, RecordCountFromTheSize) {
  struct Case {
    size_t bytes;
    int hulls;  // 0: rejected
  };
  // 6630 bytes are 110 and a half records, and the half is dropped. 13200 bytes are 220 hulls, the
  // most accepted; 13260 would be 221. Less than one whole record is rejected too.
  for (const Case& c :
       std::vector<Case>{{6630, 110}, {13200, 220}, {60, 1}, {13260, 0}, {59, 0}, {0, 0}}) {
    // 221 hulls are 13260 bytes, the largest case, so the resize never has to pad.
    Bytes data = Hulls(221);
    data.resize(c.bytes);
    if (c.hulls == 0) {
      auto result = test::ExpectProgramExit([&] { ReadHulls(data); });
      EXPECT_EQ(result.output, "\rFATAL: Invalid Hull specification file.\n") << c.bytes;
    } else {
      ReadHulls(data);
      EXPECT_EQ(ships.hullCount, c.hulls) << c.bytes;
      EXPECT_EQ(ships.hullSpecs[c.hulls].Name(), "Hull " + std::to_string(c.hulls));
      // Gives this case's records back before the next one is read.
      FreeHullSpecs();
    }
  }
}

// The program ended half-way through the reading (here for want of room for the
// short names): the reset gives back the records read so far.
TEST_F(HullRecordsTest, TheResetGivesBackTheRecordsOfAReadEndedHalfWay) {
  // Eleven records are the ten hulls and the custom hull at index 0, which uses up the limit
  // before the short names.
  SetHeapLimit(HeapBytesInUse() + 11 * kHullRecordSize);
  const test::ExitResult result = test::ExpectProgramExit([] { ReadHulls(Hulls(10)); });
  EXPECT_EQ(result.code, 203);
  // Without this check, the zero after the reset could just mean that nothing had been allocated.
  ASSERT_NE(HeapBytesInUse(), 0u);
  ResetShipListState();
  EXPECT_EQ(HeapBytesInUse(), 0u);
}

TEST_F(HullRecordsTest, CustomHullShortNamesAndPictures) {
  Bytes data = Hulls(104);
  // Hull 3's name is 30 blanks.
  std::fill(data.begin() + 2 * 60, data.begin() + 2 * 60 + 30, ' ');
  ReadHulls(data);
  ASSERT_EQ(ships.hullCount, 104);
  const HullSpec& custom = ships.hullSpecs[0];
  EXPECT_EQ(custom.Name(), "(custom)");
  // Name() drops the trailing blanks, so the padding to 30 characters is checked on the raw bytes.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(custom.raw), 30),
            "(custom)" + std::string(22, ' '));
  EXPECT_EQ(custom.Field(kHullPictureNumber), 200);
  EXPECT_EQ(custom.Field(kHullPictureResource), 1200);
  EXPECT_EQ(custom.Field(kHullCrew), 10000);
  EXPECT_EQ(custom.Field(kHullBeams), 20);
  EXPECT_EQ(custom.Field(kHullTech), 0);
  EXPECT_EQ(HullShortName(0), "custom");
  EXPECT_EQ(HullShortName(3), "");
  EXPECT_EQ(HullShortName(5), "Hull 5");
  // The resource is normally 1000 plus the picture number: 7 gives 1007, and the custom hull's 200
  // gives 1200.
  EXPECT_EQ(ships.hullSpecs[7].Field(kHullPictureResource), 1007);
  // Hull 104, with picture 104, is an exception to that sum, which would give 1104. The test reads
  // 104 hulls to reach it.
  EXPECT_EQ(ships.hullSpecs[104].Field(kHullPictureResource), 1152);
}

TEST_F(HullRecordsTest, LongNamesGiveShortNamesOf13Characters) {
  ReadHulls(HullRecord("Heavy Interstellar Freighter", 1));
  EXPECT_EQ(HullShortName(1), "Heavy Interst");
  EXPECT_EQ(ComponentName(kComponentHull, 1), "Heavy Interstellar Freighter");
}

TEST_F(HullRecordsTest, ArmamentClasses) {
  struct Case {
    int16_t bays, launchers, beams;
    uint8_t cls;
  };
  // The strongest armament decides: fighter bays give 3, else launchers 2, else beams 1, else 0. A
  // negative count is no armament, so {-1, -2, 5} is class 1.
  std::vector<Case> cases{{2, 4, 6, 3}, {0, 0, 1, 1},   {0, 3, 0, 2},
                          {0, 0, 0, 0}, {-1, -2, 5, 1}, {-1, -1, -1, 0}};
  Bytes data;
  for (const Case& c : cases) {
    Bytes r = HullRecord("x", 1, c.bays, c.launchers, c.beams);
    data.insert(data.end(), r.begin(), r.end());
  }
  ReadHulls(data);
  // Works on the counts stored by ReadHulls, so it has to come second.
  ClassifyHulls();
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(ships.hullClass[i + 1], cases[i].cls) << "hull " << i + 1;
  }
}

TEST_F(HullFileTest, GameDirectoryFirstThenTheResourceCopy) {
  state_.dir().Write("GAME/hullspec.dat", Hulls(2));
  LoadHullSpecs();
  EXPECT_EQ(ships.hullCount, 2);
  // The load must not leave its stream behind in the shared io state.
  EXPECT_EQ(io.dataStream, nullptr);
}

TEST_F(HullFileTest, FallsBackOnTheResourceCopy) {
  Bytes data = Hulls(3);
  state_.Install({{522, tools::PackResource(data)}});
  LoadHullSpecs();
  EXPECT_EQ(ships.hullCount, 3);
  EXPECT_TRUE(IsValidHull(3));
  EXPECT_FALSE(IsValidHull(4));
  // Index 0 has a record, the custom hull, but is not a valid hull number.
  EXPECT_FALSE(IsValidHull(0));
}

}  // namespace
}  // namespace hullcat
