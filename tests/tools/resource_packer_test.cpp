/*
 * Checks that packed resources unpack to the same bytes, and that a resource file has its header,
 * data and directory where expected.
 */
#include "lib/resource_packer.h"

#include <gtest/gtest.h>

#include <random>

#include "io/resource_cache.h"

namespace hullcat::tools {
namespace {

Bytes Unpack(const Bytes& packed) {
  // The packed data begins with the unpacked size, low byte first: 1000 is stored as 232, 3. Even
  // empty data therefore needs these two bytes.
  Bytes out(packed[0] | (packed[1] << 8));
  EXPECT_EQ(UnpackResource(packed.data(), packed.size(), out.data(), out.size()), out.size());
  return out;
}

TEST(ResourcePacker, RoundTripsDataOfManySizesAndShapes) {
  // The fixed seed gives the same data on every run, so a failure can be repeated.
  std::mt19937 random(20261221);
  for (size_t size : {0, 1, 2, 3, 4, 5, 255, 256, 1000, 8191, 8192, 8193, 30000, 65535}) {
    for (int shape = 0; shape < 4; ++shape) {
      Bytes data(size);
      for (size_t i = 0; i < size; ++i) {
        switch (shape) {
          case 0:  // noise: every byte value occurs, so escapes appear as literals
            data[i] = static_cast<uint8_t>(random());
            break;
          case 1:  // long runs
            data[i] = static_cast<uint8_t>((i / 300) % 3);
            break;
          case 2:  // short runs of few values
            // Three times in four the previous byte is repeated; the first byte then keeps its
            // initial 0.
            data[i] =
                static_cast<uint8_t>((random() % 4 == 0) ? random() % 3 : data[i ? i - 1 : 0]);
            break;
          default:  // all one value
            data[i] = 0xFF;
        }
      }
      Bytes packed = PackResource(data);
      EXPECT_EQ(Unpack(packed), data) << "size " << size << " shape " << shape;
      // 8191 bytes hold 28 runs and must pack into fewer than 819 bytes.
      if (shape == 1 && size > 1000) {
        EXPECT_LT(packed.size(), size / 10);
      }
    }
  }
}

TEST(ResourcePacker, ResourceFileLayout) {
  // Passed as 3 then 1, but stored by number: resource 1 comes first, at offset 8. The 3 data
  // bytes put the directory at 11.
  Bytes file = BuildResourceFile({{3, {1, 2}}, {1, {9}}});
  ASSERT_EQ(file.size(), 8u + 3 + 20);
  EXPECT_EQ(file[2] | (file[3] << 8), 11);  // directory offset
  EXPECT_EQ(file[6], 2);                    // entries
  EXPECT_EQ(file[11], 1);                   // first entry: number 1 ...
  EXPECT_EQ(file[13], 8);                   // ... at offset 8
  EXPECT_EQ(file[17], 1);                   // ... of 1 byte
}

}  // namespace
}  // namespace hullcat::tools
