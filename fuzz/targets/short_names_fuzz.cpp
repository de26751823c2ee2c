// The short-name files names.usr and names.vn, one after the other as at start-up
// (the first byte says where the first file ends), over a small ship list.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "io/byte_stream.h"
#include "shiplist/short_names.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  hullcat::fuzz::RunInput([&] {
    using namespace hullcat;
    hullcat::fuzz::LoadNamedHulls(20);
    const size_t split = std::min<size_t>(size - 1, static_cast<size_t>(data[0]) * 16);
    ShortNameMarks marks;
    ByteStream first(std::vector<uint8_t>(data + 1, data + 1 + split));
    ReadNames(first, marks);
    ByteStream second(std::vector<uint8_t>(data + 1 + split, data + size));
    ReadNames(second, marks);
    for (int kind = kComponentBeam; kind <= kComponentHull; ++kind) {
      for (int n = 0; n <= ShortNameItemCount(kind) + 1; ++n)
        ShortName(kind, n);
    }
  });
  return 0;
}
