// What the ship generator knows of a hull: the figures of its hullspec.dat record
// that decide how its picture looks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "lib/resource_packer.h"

namespace hullcat::art {

struct HullTraits {
  std::string name;
  int pictureNumber = 0;
  int mass = 0;
  int cargo = 0;
  int fuel = 0;
  int crew = 0;
  int engines = 0;
  int tech = 0;
  int bays = 0;
  int launchers = 0;
  int beams = 0;
};

enum class ShipRole { kCarrier, kWarship, kFreighter, kUtility };

// Fighter bays make a carrier; launchers or beams a warship; an unarmed hull with
// much cargo a freighter; any other unarmed hull a utility ship.
ShipRole RoleOf(const HullTraits& hull);

// The records of a hullspec.dat, hull 1 first (a trailing partial record is left
// out).
std::vector<HullTraits> ReadHullRecords(const tools::Bytes& file);

// The picture numbers the built-in ship list uses: hulls 1..103 their own number,
// hulls 104 and 105 the fixed pictures 152 and 153.
std::vector<int> BuiltInPictureNumbers();

// The resource number of the 16-colour form of hull `hullNumber`'s picture.
int PictureResourceOf(int hullNumber, const HullTraits& hull);

// The hull whose picture is resource `resource`, if the records have one.
std::optional<HullTraits> HullForResource(const std::vector<HullTraits>& hulls, int resource);

// Plausible figures for a picture number without a hull record.
HullTraits DefaultTraits(int pictureNumber);

// The seed of a hull's picture: from its name and picture number.
uint64_t SeedOf(const HullTraits& hull);

}  // namespace hullcat::art
