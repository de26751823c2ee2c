// The component files engspec.dat, beamspec.dat and torpspec.dat, and the truehull
// table truehull.dat: fixed-size files read from their start.
#pragma once

#include "io/stream.h"

namespace hullcat {

constexpr int kEngineFileSize = 594;    // 9 records of 66 bytes
constexpr int kBeamFileSize = 360;      // 10 records of 36 bytes
constexpr int kTorpedoFileSize = 380;   // 10 records of 38 bytes
constexpr int kTrueHullFileSize = 440;  // 11 players x 20 slots x 16 bits

// Reads the engines, beams, torpedo systems and the truehull table, in this order,
// each from the game directory, else the program directory, else the built-in copy
// (the program ends with "Can't open file " + name when none exists). A file shorter
// than its size leaves all of its records zero; bytes beyond the size are not read.
// The truehull table is kept as read, in ships.trueHulls and ships.loadedTrueHulls alike.
void LoadComponentSpecs();

// The readers behind it, each taking the first bytes of `stream` (all zero when it
// is shorter than the file size).
void ReadEngineSpecs(Stream& stream);
void ReadBeamSpecs(Stream& stream);
void ReadTorpedoSpecs(Stream& stream);
void ReadTrueHullTable(Stream& stream);

}  // namespace hullcat
