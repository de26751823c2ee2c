// engspec.dat, beamspec.dat, torpspec.dat and truehull.dat (the first byte picks
// the file): the records read, then the names, the component screens' figures,
// rows and panels (drawn on a memory surface) and the ship lists they feed.
#include <cstdint>
#include <vector>

#include "componentview/component_details.h"
#include "componentview/component_panel.h"
#include "componentview/component_table.h"
#include "fuzz/fuzz_support.h"
#include "io/byte_stream.h"
#include "shiplist/component_files.h"
#include "shiplist/component_specs.h"
#include "shiplist/ship_list.h"
#include "shiplist/shiplist_state.h"
#include "shiplist/sorted_ship_list.h"
#include "shipview/ship_details.h"

// Feeds one of four component files to its reader, then runs the name, panel, row and ship-list
// code over whatever was loaded. The first byte chooses the reader and the rest is the file's
// content, so an empty input is turned away before data[0] is read. The later loops run whichever
// reader was chosen.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  hullcat::fuzz::RunInput([&] {
    using namespace hullcat;
    hullcat::fuzz::LoadNamedHulls(30);
    ByteStream stream(std::vector<uint8_t>(data + 1, data + size));
    // A first byte of 6 gives 2, the torpedo reader; a remainder of 3 falls to default, the true
    // hulls.
    switch (data[0] % 4) {
      case 0:
        ReadEngineSpecs(stream);
        break;
      case 1:
        ReadBeamSpecs(stream);
        break;
      case 2:
        ReadTorpedoSpecs(stream);
        break;
      default:
        ReadTrueHullTable(stream);
        break;
    }
    for (int kind = kComponentBeam; kind <= kComponentHull; ++kind) {
      for (int n = 0; n <= 12; ++n)
        ComponentName(kind, n);
    }
    hullcat::fuzz::Surface surface(true);
    for (int kind : {kComponentEngine, kComponentBeam, kComponentTorpedo}) {
      // Runs from 0 to one past the count, so numbers just outside the file are composed and drawn
      // too: 0 and 10 for nine engines.
      for (int n = 0; n <= ComponentCount(kind) + 1; ++n) {
        const ComponentDetails details = ComposeComponentDetails(kind, n);
        DrawComponentPanel(details);
        DrawComponentRow(details, 16, 66, 608, {0, 2});
      }
    }
    for (int item = kAllShipsItem; item <= kAllShipsItem + kPlayerCount; ++item)
      BuildShipList(item, kSortByName, kHullTech);
    for (int hull = 1; hull <= ships.hullCount; ++hull)
      ComposeShipDetails(DescribeHull(hull));
  });
  return 0;
}
