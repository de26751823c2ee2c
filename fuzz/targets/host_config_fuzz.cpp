// pconfig.src, and shiplist.txt with its %phost and %flak sections (the first byte
// says which: the reader starts active for one and inactive for the other), then
// the configuration finished as after a PHost one.
#include <cstdint>
#include <vector>

#include "config/config_reader.h"
#include "config/host_stores.h"
#include "fuzz/fuzz_support.h"
#include "io/byte_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  hullcat::fuzz::RunInput([&] {
    using namespace hullcat;
    hullcat::fuzz::LoadNamedHulls(20);
    AllocatePHostStores();
    ByteStream stream(std::vector<uint8_t>(data + 1, data + size));
    ConfigTally tally;
    ReadConfigFile(stream, (data[0] & 1) == 0, tally);
    if (tally.phostSeen) FinishHostConfiguration();
  });
  return 0;
}
