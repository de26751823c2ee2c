#include "shiplist/component_files.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "io/data_files.h"
#include "io/resource_catalogue.h"
#include "shiplist/ship_list.h"
#include "util/bytes.h"

namespace hullcat {

namespace {

constexpr int kTrueHullEntrySize = 2;

static_assert(kEngineFileSize == kEngineCount * kEngineRecordSize);
static_assert(kBeamFileSize == kBeamCount * kBeamRecordSize);
static_assert(kTorpedoFileSize == kTorpedoCount * kTorpedoRecordSize);
static_assert(kTrueHullFileSize == kPlayerCount * kTrueHullSlots * kTrueHullEntrySize);

// Reads exactly `N` bytes of a data file; a short file gives all zeros.
template <size_t N>
std::array<uint8_t, N> ReadFixedFile(std::string_view name, uint16_t resourceId) {
  std::array<uint8_t, N> bytes{};
  OpenDataFile(name, resourceId);
  ReadExact(*dataStream, bytes.data(), static_cast<uint16_t>(N));
  CloseDataFile();
  return bytes;
}

// Copies the records of a file image into records 1..count.
template <typename Record, size_t N>
void CopyRecords(const std::array<uint8_t, N>& bytes, Record* records, int count) {
  constexpr size_t kRecordSize = sizeof(Record::raw);
  static_assert(N % kRecordSize == 0);
  for (int i = 0; i < count; ++i) {
    std::memcpy(records[i + 1].raw, bytes.data() + static_cast<size_t>(i) * kRecordSize,
                kRecordSize);
  }
}

}  // namespace

void LoadComponentSpecs() {
  CopyRecords(ReadFixedFile<kEngineFileSize>("engspec.dat", kResourceEngspecDat), engineSpecs,
              kEngineCount);
  CopyRecords(ReadFixedFile<kBeamFileSize>("beamspec.dat", kResourceBeamspecDat), beamSpecs,
              kBeamCount);
  CopyRecords(ReadFixedFile<kTorpedoFileSize>("torpspec.dat", kResourceTorpspecDat), torpedoSpecs,
              kTorpedoCount);

  auto table = ReadFixedFile<kTrueHullFileSize>("truehull.dat", kResourceTruehullDat);
  for (int player = 0; player < kPlayerCount; ++player) {
    for (int slot = 0; slot < kTrueHullSlots; ++slot) {
      size_t offset = (static_cast<size_t>(player) * kTrueHullSlots + slot) * kTrueHullEntrySize;
      trueHulls[player][slot] = ReadI16(table.data() + offset);
    }
  }
  loadedTrueHulls = trueHulls;
}

}  // namespace hullcat
