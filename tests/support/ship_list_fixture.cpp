/*
 * Writes a hull file into a scratch game directory and has the program's own reader load it, so
 * tests work on state built the usual way. The constructor then fills in names, races and hull
 * functions by hand. A full reset at both ends keeps tests apart.
 */
#include "support/ship_list_fixture.h"

#include "hullfunc/assignment_store.h"
#include "shiplist/hull_file.h"
#include "shiplist/ship_list.h"
#include "shiplist/shiplist_state.h"
#include "support/fresh_state.h"
#include "util/program_settings.h"

namespace hullcat::test {

tools::Bytes HullRecordOf(const TestHull& hull) {
  tools::Bytes record;
  tools::PutField(record, hull.name, kHullNameLength, hull.nulFilled);
  for (int offset = kHullNameLength; offset < kHullRecordSize; offset += 2) {
    // Fields are looked up every two bytes from the end of the name, so a key that falls between
    // those offsets is never written.
    auto it = hull.fields.find(offset);
    tools::PutI16(record, it == hull.fields.end() ? 0 : it->second);
  }
  return record;
}

ShipListFixture::ShipListFixture(const std::vector<TestHull>& hulls,
                                 const std::map<uint16_t, tools::Bytes>& resources) {
  // Must come first, as a reset later on would discard the resources and the directory set below.
  ResetAllState();
  resources_.Install(resources);
  settings.gameDirectory = resources_.dir().MakeDir("GAME");
  tools::Bytes file;
  for (const TestHull& hull : hulls) {
    tools::Bytes record = HullRecordOf(hull);
    file.insert(file.end(), record.begin(), record.end());
  }
  // The file has to be in place before LoadHullSpecs runs.
  resources_.dir().Write("GAME/hullspec.dat", file);
  LoadHullSpecs();
  ClassifyHulls();
  ships.trueHulls = {};
  for (int p = 1; p <= kPlayerCount + 1; ++p) {
    ships.playerNames[p] = {"Race " + std::to_string(p), "R" + std::to_string(p),
                            "Race" + std::to_string(p)};
    ships.playerRaceMap[p] = static_cast<int16_t>(p);
  }
  InitHullFunctions();
}

ShipListFixture::~ShipListFixture() {
  ResetAllState();
}

void ShipListFixture::SetTrueHulls(int player, const std::vector<int16_t>& hulls) {
  auto& row = ships.trueHulls[player - 1];
  // Clearing first empties the slots not given; hulls beyond the row's length are ignored.
  row.fill(0);
  for (size_t s = 0; s < hulls.size() && s < row.size(); ++s)
    row[s] = hulls[s];
}

}  // namespace hullcat::test
