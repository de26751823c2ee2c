// race.nm: the names and adjectives of the eleven players.
#include <cstdint>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "io/byte_stream.h"
#include "shiplist/race_names.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hullcat::fuzz::RunInput([&] {
    hullcat::ByteStream stream(std::vector<uint8_t>(data, data + size));
    hullcat::ReadRaceNames(stream);
  });
  return 0;
}
