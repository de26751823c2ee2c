// friday.dat in the game directory: the race each player plays, then the race
// lists of a definition file that read it.
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "hullfunc/definition_values.h"
#include "shiplist/race_mapping.h"
#include "util/program_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hullcat::fuzz::RunInput([&] {
    using namespace hullcat;
    hullcat::fuzz::WriteFile("friday.dat", data, size);
    settings.gameDirectory = hullcat::fuzz::ScratchDirectory();
    LoadRaceMapping();
    for (const char* list : {"1 2 3", "* -4", "-1 12 0", "32767 -32768"})
      ParsePlayerList(list, true);
  });
  return 0;
}
