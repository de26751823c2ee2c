// The resource file: its header and directory, each resource selected and read
// through the chain, and loaded into the cache both as stored and unpacked.
#include <cstdint>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "io/byte_stream.h"
#include "io/io_state.h"
#include "io/resource_cache.h"
#include "io/resource_file.h"
#include "util/bytes.h"

namespace {

constexpr uint16_t kMostResourcesTried = 64;
constexpr uint16_t kReadChunk = 4096;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hullcat::fuzz::RunInput([&] {
    using namespace hullcat;
    auto* stream = new ByteStream(std::vector<uint8_t>(data, data + size));
    io.theResources = ResourceFile::Open(stream);
    if (io.theResources == nullptr) return;
    std::vector<uint8_t> buffer(kReadChunk);
    const uint16_t tried =
        io.theResources->count < kMostResourcesTried ? io.theResources->count : kMostResourcesTried;
    for (uint16_t i = 0; i < tried; ++i) {
      const uint16_t id = ReadU16(io.theResources->directory + i * kResourceEntrySize);
      if (!io.theResources->Select(id)) continue;
      for (int chunks = 0; chunks < 16 && io.theResources->Read(buffer.data(), kReadChunk) > 0;)
        ++chunks;
      UnlockHandle(LoadRawResource(id));
      UnlockHandle(LoadResource(id));
    }
    io.theResources->Select(0xFFFF);
  });
  return 0;
}
