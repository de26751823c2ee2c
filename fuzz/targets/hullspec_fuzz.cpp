// hullspec.dat: the hull records, their classes, the ship list sorted every way,
// and the detail panel's texts of every hull, all from the file's figures.
#include <cstdint>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "io/byte_stream.h"
#include "shiplist/hull_file.h"
#include "shiplist/ship_list.h"
#include "shiplist/shiplist_state.h"
#include "shiplist/sorted_ship_list.h"
#include "shipview/ship_details.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hullcat::fuzz::RunInput([&] {
    using namespace hullcat;
    ByteStream stream(std::vector<uint8_t>(data, data + size));
    ReadHullSpecs(stream);
    ClassifyHulls();
    for (int p = 1; p <= kPlayerCount; ++p) {
      for (int slot = 0; slot < kTrueHullSlots; ++slot)
        ships.trueHulls[p - 1][slot] = static_cast<int16_t>(slot + 1);
    }
    for (int mode = kSortByName; mode <= kSortByOther; ++mode)
      BuildShipList(kAllShipsItem, mode, kHullTech);
    for (int field = kFirstHullNumberField; field <= kLastHullNumberField; field += 2)
      BuildShipList(kAllShipsItem + 1, kSortByOther, field);
    for (int hull = 0; hull <= ships.hullCount + 1; ++hull)
      ComposeShipDetails(DescribeHull(hull));
  });
  return 0;
}
