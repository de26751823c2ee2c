// The packed resource format, unpacked into a block of the size it declares and
// into blocks one byte too small and too large.
#include <cstdint>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "io/resource_cache.h"
#include "util/bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hullcat::fuzz::RunInput([&] {
    const size_t declared = size >= 2 ? hullcat::ReadU16(data) : 0;
    for (size_t outSize : {declared, declared + 1, declared > 0 ? declared - 1 : 0}) {
      std::vector<uint8_t> out(outSize);
      hullcat::UnpackResource(data, size, out.data(), out.size());
    }
  });
  return 0;
}
