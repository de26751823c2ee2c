// The hull file hullspec.dat: records of 60 bytes, one per hull, and the armament
// class the program derives for each hull.
#pragma once

#include <cstdint>

#include "io/stream.h"

namespace hullcat {

constexpr uint16_t kCustomHullPicture = 200;
// Hulls 104 and 105 have pictures of their own, whatever their picture numbers say.
constexpr int kHullWithFixedPictureA = 104;
constexpr int kHullWithFixedPictureB = 105;
constexpr int16_t kFixedPictureResourceA = 1152;
constexpr int16_t kFixedPictureResourceB = 1153;
// The picture resource of a hull is its picture number plus this.
constexpr int16_t kPictureResourceBase = 1000;

// Reads hullspec.dat (game directory, program directory, else resource 522) with
// ReadHullSpecs.
void LoadHullSpecs();
// Reads the hull records of `stream` (all of it, from its start) into
// ships.hullSpecs[1..hullCount] and builds the "(custom)" hull 0, the short names and the
// picture resources. Ends the program when the stream holds no record or more than
// 220.
void ReadHullSpecs(Stream& stream);

// Fills ships.hullClass[1..hullCount] from the bays, launchers and beams.
void ClassifyHulls();

// Releases the hull records and their short names, each one that is there.
void FreeHullSpecs();

}  // namespace hullcat
