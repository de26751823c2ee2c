// The program's own data for the benchmarks that draw with it: the build's resource
// file (fonts, tiles, class icons) and the built-in ship list with its hull
// functions, every player mapped to its own race.
#pragma once

namespace hullcat::bench {

// Opens the resource file once and loads the ship list whenever no hulls are loaded;
// false when the resource file is missing.
bool OpenProgramData();

}  // namespace hullcat::bench
