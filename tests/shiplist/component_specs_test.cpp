// The component records' figures decoded from bytes: each field at its own offset
// and in its byte order (every byte of a record differs), the largest values of
// 16 and 32 bits and a name that fills its field, and a record of zeros.
#include "shiplist/component_specs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "io/byte_stream.h"
#include "shiplist/component_files.h"
#include "shiplist/shiplist_state.h"
#include "support/fresh_state.h"

namespace hullcat {
namespace {

using Bytes = std::vector<uint8_t>;

// A record: the name in its 20 bytes (NUL-padded), then the bytes of the fields.
Bytes Record(const std::string& name, const Bytes& fields) {
  // Zero-filled first, so a short name is followed by NULs. A name of 20 bytes leaves no
  // terminator, and a longer one is cut by the min below.
  Bytes record(kComponentNameLength, 0);
  std::memcpy(record.data(), name.data(), std::min(name.size(), record.size()));
  record.insert(record.end(), fields.begin(), fields.end());
  return record;
}

// Inside this template, Record is the type parameter and hides the function of the same name.
template <typename Record>
Record RecordOf(const Bytes& bytes) {
  Record record{};
  // A wrong length is reported but does not end the test, so the copy below is bounded by the
  // smaller size and uncovered bytes stay zero.
  EXPECT_EQ(bytes.size(), sizeof(record.raw));
  std::memcpy(record.raw, bytes.data(), std::min(bytes.size(), sizeof(record.raw)));
  return record;
}

const std::string kFullName = "ABCDEFGHIJKLMNOPQRST";  // all 20 bytes

TEST(ComponentSpecsTest, EngineRecords) {
  // These ten bytes are five 16-bit fields, low byte first: 0x01, 0x02 must decode to 0x0201.
  Bytes distinct = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A};
  for (uint8_t warp = 1; warp <= 9; ++warp) {
    for (uint8_t b = 1; b <= 4; ++b)
      distinct.push_back(static_cast<uint8_t>(warp * 16 + b));
  }
  struct Case {
    const char* label;
    Bytes bytes;
    EngineFigures expected;
  };
  // All bits set must come out as 65535 and 4294967295 and not as -1, which holds the figures to
  // unsigned types. The full name must come back without running on into the 0xFF bytes behind it.
  const std::vector<Case> cases = {
      {"distinct bytes",
       Record("Ion Sail", distinct),
       {"Ion Sail",
        {0x0201, 0x0403, 0x0605, 0x0807},
        0x0A09,
        {0x14131211, 0x24232221, 0x34333231, 0x44434241, 0x54535251, 0x64636261, 0x74737271,
         0x84838281, 0x94939291}}},
      {"largest values",
       Record(kFullName, Bytes(46, 0xFF)),
       {kFullName,
        {65535, 65535, 65535, 65535},
        65535,
        {4294967295, 4294967295, 4294967295, 4294967295, 4294967295, 4294967295, 4294967295,
         4294967295, 4294967295}}},
      {"zeros", Bytes(66, 0), {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecodeEngine(RecordOf<EngineSpec>(c.bytes)), c.expected) << c.label;
  }
}

TEST(ComponentSpecsTest, BeamRecords) {
  struct Case {
    const char* label;
    Bytes bytes;
    BeamFigures expected;
  };
  // The 16 bytes after the name are eight 16-bit fields: a group of four, then four single ones.
  const std::vector<Case> cases = {
      {"distinct bytes",
       Record("Arc Projector", {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B,
                                0x0C, 0x0D, 0x0E, 0x0F, 0x10}),
       {"Arc Projector", {0x0201, 0x0403, 0x0605, 0x0807}, 0x0A09, 0x0C0B, 0x0E0D, 0x100F}},
      {"largest values",
       Record(kFullName, Bytes(16, 0xFF)),
       {kFullName, {65535, 65535, 65535, 65535}, 65535, 65535, 65535, 65535}},
      {"zeros", Bytes(36, 0), {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecodeBeam(RecordOf<BeamSpec>(c.bytes)), c.expected) << c.label;
  }
}

TEST(ComponentSpecsTest, TorpedoRecords) {
  struct Case {
    const char* label;
    Bytes bytes;
    TorpedoFigures expected;
  };
  // Unlike a beam, a torpedo has a single field ahead of its group of four, so the group starts at
  // 0x0403. Nine fields of two bytes and the name make 38 bytes.
  const std::vector<Case> cases = {
      {"distinct bytes",
       Record("Fusion Spike", {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B,
                               0x0C, 0x0D, 0x0E, 0x0F, 0x10, 0x11, 0x12}),
       {"Fusion Spike", 0x0201, {0x0403, 0x0605, 0x0807, 0x0A09}, 0x0C0B, 0x0E0D, 0x100F, 0x1211}},
      {"largest values",
       Record(kFullName, Bytes(18, 0xFF)),
       {kFullName, 65535, {65535, 65535, 65535, 65535}, 65535, 65535, 65535, 65535}},
      {"zeros", Bytes(38, 0), {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecodeTorpedo(RecordOf<TorpedoSpec>(c.bytes)), c.expected) << c.label;
  }
}

// The loaded records by number: the file's n-th record is component n, a number
// outside the file's range gives zeros, and a file too short gives zeros throughout.
class LoadedComponentFiguresTest : public test::FreshStateTest {};

TEST_F(LoadedComponentFiguresTest, ComponentsByNumber) {
  // Each engine carries its own number in its name, its tech field and its fuel use, so a record
  // stored in the wrong place shows in all three.
  Bytes engines;
  for (uint8_t e = 1; e <= kEngineCount; ++e) {
    Bytes fields(46, 0);
    // The offset constants count from the start of the record, but this vector starts after the
    // name, hence the subtraction.
    fields[kEngineTech - kComponentNameLength] = e;
    // Byte 3 is the highest of a little-endian 32-bit number, so engine 9 must give 9 << 24 =
    // 0x09000000.
    fields[kEngineFuelUse + 8 * kFuelUseSize - kComponentNameLength + 3] = e;  // warp 9, top byte
    Bytes record = Record("Engine " + std::to_string(e), fields);
    engines.insert(engines.end(), record.begin(), record.end());
  }
  ByteStream engineFile(engines);
  ReadEngineSpecs(engineFile);
  for (int e = 1; e <= kEngineCount; ++e) {
    EngineFigures engine = EngineFiguresOf(e);
    EXPECT_EQ(engine.name, "Engine " + std::to_string(e));
    EXPECT_EQ(engine.tech, e);
    EXPECT_EQ(engine.fuelUse[8], static_cast<uint32_t>(e) << 24);
  }
  // Numbers start at 1, so 0 is as much outside as a number past the last engine.
  for (int outside : {0, -1, kEngineCount + 1})
    EXPECT_EQ(EngineFiguresOf(outside), EngineFigures{}) << outside;

  Bytes beams = Record("Beam", Bytes(16, 0x7F));
  // The file is one byte short, but beam 1 is complete in it and not zero, so it would show if
  // whole records of a short file were kept.
  beams.resize(kBeamFileSize - 1, 0x7F);
  ByteStream shortBeamFile(beams);
  ReadBeamSpecs(shortBeamFile);
  EXPECT_EQ(BeamFiguresOf(1), BeamFigures{});
  EXPECT_EQ(BeamFiguresOf(kBeamCount + 1), BeamFigures{});
  EXPECT_EQ(TorpedoFiguresOf(kTorpedoCount + 1), TorpedoFigures{});
}

}  // namespace
}  // namespace hullcat
