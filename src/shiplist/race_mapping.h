// The race mapping file friday.dat of hosts with race assignment: which race each
// player plays.
#pragma once

namespace hullcat {

constexpr int kRaceMappingFileSize = 22;  // 11 races of 16 bits, players 1 to 11

// Reads friday.dat from the game directory only. With at least 22 bytes readable,
// ships.playerRaceMap[1..11] takes them as read and ships.hostType becomes SRace; otherwise
// every player plays its own race and ships.hostType is plain. ships.playerRaceMap[12] is 12.
void LoadRaceMapping();

}  // namespace hullcat
