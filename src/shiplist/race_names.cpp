/*
 * Fills the names of players 1 to 11 in `ships` from the race name file. LoadRaceNames opens the
 * file as io.dataStream and ReadRaceNames takes it in as one image, then picks three fields per
 * player out of it.
 */
#include "shiplist/race_names.h"

#include <array>
#include <cstdint>

#include "io/data_files.h"
#include "io/io_state.h"
#include "io/resource_catalogue.h"
#include "shiplist/ship_list.h"
#include "shiplist/shiplist_state.h"
#include "util/strings.h"

namespace hullcat {

namespace {

constexpr size_t kLongNamesOffset = 0;
// The blocks start at 0, 11 * 30 = 330 and 330 + 11 * 20 = 550; the adjectives end at 550 + 11 *
// 12 = 682.
constexpr size_t kShortNamesOffset = kLongNamesOffset + kPlayerCount * kRaceLongNameLength;
constexpr size_t kAdjectivesOffset = kShortNamesOffset + kPlayerCount * kRaceShortNameLength;
static_assert(kAdjectivesOffset + kPlayerCount * kRaceAdjectiveLength == kRaceNameFileSize);

}  // namespace

void LoadRaceNames() {
  OpenDataFile("race.nm", kResourceRaceNm);
  ReadRaceNames(*io.dataStream);
  FinishDataFile();
}

void ReadRaceNames(Stream& stream) {
  std::array<uint8_t, kRaceNameFileSize> bytes{};
  ReadExact(stream, bytes.data(), kRaceNameFileSize);
  for (int p = 1; p <= kPlayerCount; ++p) {
    // Players count from 1 but fields from 0: player 2 has its adjective at 550 + 1 * 12 = 562.
    const size_t i = static_cast<size_t>(p - 1);
    PlayerNames& names = ships.playerNames[p];
    names.longName = FieldToString(bytes.data() + kLongNamesOffset + i * kRaceLongNameLength,
                                   kRaceLongNameLength);
    names.shortName = FieldToString(bytes.data() + kShortNamesOffset + i * kRaceShortNameLength,
                                    kRaceShortNameLength);
    names.adjective = FieldToString(bytes.data() + kAdjectivesOffset + i * kRaceAdjectiveLength,
                                    kRaceAdjectiveLength);
  }
}

}  // namespace hullcat
