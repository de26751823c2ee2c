// The ship list as the program loads it at start-up, for the tools and benchmarks
// that draw with it: race names, hulls and their classes, the components, short
// names and hull functions, read from the game directory and the resource file
// already open (the built-in list when no game directory is set), every player
// mapped to his own race.
#pragma once

namespace hullcat::tools {

void LoadShipData();

}  // namespace hullcat::tools
