// Reading the host configuration of the game directory: "pconfig.src" and the PHost
// sections of "shiplist.txt". Lines that name a known option set it; when at least
// one PHost-only option was set the configuration is a PHost one (the PHost and
// combat stores stay, dependent options are filled in, the race mapping and the
// truehull table follow it, the host type becomes PHost); otherwise both stores are
// dropped and only the host table keeps what was read.
#pragma once

#include <cstdint>

#include "io/stream.h"

namespace hullcat {

// A configuration with fewer stored lines than this is probably damaged.
constexpr uint16_t kExpectedConfigLines = 70;
// More experience levels than this are not supported.
constexpr int16_t kMaxExperienceLevels = 10;

// What one reading found, over all files read.
struct ConfigTally {
  uint16_t lineCount = 0;  // option lines stored
  bool phostSeen = false;  // a PHost-only option was stored
};

// Reads one configuration file line by line. Lines of a "%phost" or "%flak" section
// are read; any other "%" header stops reading until the next of those. `startActive`
// says whether lines before the first header are read. Stored options are counted
// in `tally`. A read error ends the file as if it ended there.
void ReadConfigFile(Stream& stream, bool startActive, ConfigTally& tally);

// After a PHost configuration was read: fills in options that were not given from
// those they default to, takes the player-to-race mapping over, rebuilds the
// truehull table the ship list uses, and caps the number of experience levels.
void FinishHostConfiguration();

// The whole reading, with the defaults of the PHost and combat stores from the
// resource file (all zero when it lacks them). With `interactive` the user is warned
// about a short configuration, or asked whether to delete the SRace file when there
// is one; the only file ever deleted is "friday.dat" of the game directory, and only
// after the answer yes.
void ReadHostConfiguration(bool interactive);

}  // namespace hullcat
