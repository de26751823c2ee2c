// The race name file race.nm: long names, short names and adjectives of the 11
// players, in three blocks of fixed-width fields.
#pragma once

#include "io/stream.h"

namespace hullcat {

constexpr int kRaceNameFileSize = 682;
constexpr int kRaceLongNameLength = 30;
constexpr int kRaceShortNameLength = 20;
constexpr int kRaceAdjectiveLength = 12;

// Reads race.nm (game directory, program directory, else the built-in copy; the
// program ends with "Can't open file race.nm" when none exists) into
// ships.playerNames[1..11]. A file shorter than 682 bytes gives empty names.
void LoadRaceNames();
// The same from the first 682 bytes of `stream`.
void ReadRaceNames(Stream& stream);

}  // namespace hullcat
