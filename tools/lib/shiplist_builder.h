// The built-in ship list: from readable text tables to the game's binary ship-list
// files (hullspec.dat, engspec.dat, beamspec.dat, torpspec.dat, truehull.dat,
// race.nm) and a names.vn of short names.
#pragma once

#include <string>

#include "lib/resource_packer.h"

namespace hullcat::tools {

// The text of each table (see data/shiplist/ for their columns).
struct ShipListSources {
  std::string races;
  std::string hulls;
  std::string engines;
  std::string beams;
  std::string torpedoes;
  std::string truehull;
};

struct ShipListFiles {
  Bytes hullspec;
  Bytes engspec;
  Bytes beamspec;
  Bytes torpspec;
  Bytes truehull;
  Bytes raceNm;
  // Short names keyed by full name, so that they reach only items of that name
  // whichever ship list a game brings.
  std::string namesVn;
};

// Checks every table (counts, numbering, widths, ranges, hull numbers of the
// truehull rows, unique names) and encodes the files. Gives false and an error text
// naming the table and line of the first fault.
bool BuildShipList(const ShipListSources& sources, ShipListFiles& files, std::string& error);

}  // namespace hullcat::tools
