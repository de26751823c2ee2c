/*
 * Reads the engine, beam, torpedo and truehull files into the shared `ships` state.
 * LoadComponentSpecs passes each file to LoadDataFile together with the reader that understands
 * it. A reader first takes the whole file image into a local array, then copies it out as raw
 * records or, for the truehull table, as 16-bit numbers.
 */
#include "shiplist/component_files.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "io/data_files.h"
#include "io/io_state.h"
#include "io/resource_catalogue.h"
#include "shiplist/ship_list.h"
#include "shiplist/shiplist_state.h"
#include "util/bytes.h"

namespace hullcat {

namespace {

constexpr int kTrueHullEntrySize = 2;

// The copy loops index the file image by these counts, so a size that disagreed would make them
// read past the image or leave records out.
static_assert(kEngineFileSize == kEngineCount * kEngineRecordSize);
static_assert(kBeamFileSize == kBeamCount * kBeamRecordSize);
static_assert(kTorpedoFileSize == kTorpedoCount * kTorpedoRecordSize);
static_assert(kTrueHullFileSize == kPlayerCount * kTrueHullSlots * kTrueHullEntrySize);

// The first `N` bytes of a stream; a short stream gives all zeros.
template <size_t N>
std::array<uint8_t, N> ReadFixed(Stream& stream) {
  std::array<uint8_t, N> bytes{};
  ReadExact(stream, bytes.data(), static_cast<uint16_t>(N));
  return bytes;
}

// Copies the records of a file image into records 1..count.
template <typename Record, size_t N>
void CopyRecords(const std::array<uint8_t, N>& bytes, Record* records, int count) {
  constexpr size_t kRecordSize = sizeof(Record::raw);
  static_assert(N % kRecordSize == 0);
  for (int i = 0; i < count; ++i) {
    // Entry 0 stays untouched because components are numbered from 1: engine 3 comes from byte 2 *
    // 66 = 132.
    std::memcpy(records[i + 1].raw, bytes.data() + static_cast<size_t>(i) * kRecordSize,
                kRecordSize);
  }
}

// Reads one data file (game directory, program directory, built-in copy).
void LoadDataFile(std::string_view name, uint16_t resourceId, void (*read)(Stream&)) {
  // The files share the one io.dataStream, so each must be finished before the next is opened.
  OpenDataFile(name, resourceId);
  read(*io.dataStream);
  FinishDataFile();
}

}  // namespace

void ReadEngineSpecs(Stream& stream) {
  CopyRecords(ReadFixed<kEngineFileSize>(stream), ships.engineSpecs, kEngineCount);
}

void ReadBeamSpecs(Stream& stream) {
  CopyRecords(ReadFixed<kBeamFileSize>(stream), ships.beamSpecs, kBeamCount);
}

void ReadTorpedoSpecs(Stream& stream) {
  CopyRecords(ReadFixed<kTorpedoFileSize>(stream), ships.torpedoSpecs, kTorpedoCount);
}

void ReadTrueHullTable(Stream& stream) {
  auto table = ReadFixed<kTrueHullFileSize>(stream);
  for (int player = 0; player < kPlayerCount; ++player) {
    for (int slot = 0; slot < kTrueHullSlots; ++slot) {
      // The slots of one player lie together: player index 1, slot index 2 is at (1 * 20 + 2) * 2
      // = byte 44.
      size_t offset = (static_cast<size_t>(player) * kTrueHullSlots + slot) * kTrueHullEntrySize;
      ships.trueHulls[player][slot] = ReadI16(table.data() + offset);
    }
  }
  // This is a full copy, so later changes to trueHulls leave the table as read intact.
  ships.loadedTrueHulls = ships.trueHulls;
}

void LoadComponentSpecs() {
  LoadDataFile("engspec.dat", kResourceEngspecDat, ReadEngineSpecs);
  LoadDataFile("beamspec.dat", kResourceBeamspecDat, ReadBeamSpecs);
  LoadDataFile("torpspec.dat", kResourceTorpspecDat, ReadTorpedoSpecs);
  LoadDataFile("truehull.dat", kResourceTruehullDat, ReadTrueHullTable);
}

}  // namespace hullcat
