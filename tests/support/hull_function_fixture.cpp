#include "support/hull_function_fixture.h"

#include <cstdlib>

#include "config/config_state.h"
#include "config/host_stores.h"
#include "config/option_table.h"
#include "hullfunc/assignment_store.h"
#include "io/memory.h"
#include "lib/resource_packer.h"
#include "shiplist/hull_file.h"
#include "shiplist/ship_list.h"
#include "shiplist/shiplist_state.h"
#include "util/bytes.h"

namespace hullcat::test {

namespace {

std::vector<std::string> NumberedNames(int count) {
  std::vector<std::string> names;
  for (int h = 1; h <= count; ++h)
    names.push_back("Hull " + std::to_string(h));
  return names;
}

}  // namespace

HullFunctionFixture::HullFunctionFixture(const std::vector<std::string>& hullNames) {
  // Hulls a reading left behind (one the program ended half-way) are given back
  // first, not overwritten.
  FreeHullSpecs();
  ships.hullCount = static_cast<int16_t>(hullNames.size());
  ships.hullSpecs = static_cast<HullSpec*>(HeapAlloc((hullNames.size() + 1) * kHullRecordSize));
  for (size_t h = 0; h < hullNames.size(); ++h) {
    tools::Bytes field;
    tools::PutField(field, hullNames[h], kHullNameLength);
    std::copy(field.begin(), field.end(), ships.hullSpecs[h + 1].raw);
  }
  for (int p = 1; p <= kPlayerCount + 1; ++p)
    ships.playerRaceMap[p] = static_cast<int16_t>(p);
  InitHullFunctions();
}

HullFunctionFixture::HullFunctionFixture(int count) : HullFunctionFixture(NumberedNames(count)) {}

HullFunctionFixture::~HullFunctionFixture() {
  ReleaseHullFunctions();
  ReleasePHostStores();
  ResetHostTable();
  FreeBlock(ships.hullSpecs);
  ships.hullSpecs = nullptr;
  ships.hullCount = 0;
  SetHeapLimit(kDefaultHeapLimit);
}

void SetPHostOption(std::string_view name, int16_t value) {
  if (!PHostConfigPresent()) AllocatePHostStores();
  for (size_t i = 0; i < kOptionCount; ++i) {
    if (name == kOptionTable[i].name && kOptionTable[i].kind == kOptionPHostInteger) {
      WriteI16(config.phostConfig + kOptionTable[i].slot, value);
      return;
    }
  }
  std::abort();  // not a PHost word option: the test is wrong
}

}  // namespace hullcat::test
