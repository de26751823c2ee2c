// A small ship list of a test's own, read by the program's hull reader from a
// scratch game directory: hulls with the given fields, empty truehull rows, race
// adjectives "Race1".."Race11", every player his own race, and a fresh hull-function
// store. Every subsystem starts and ends in its start-up state.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "lib/resource_packer.h"
#include "support/resource_fixture.h"

namespace hullcat::test {

struct TestHull {
  TestHull(std::string n, std::map<int, int16_t> f = {}, bool nul = false)
      : name(std::move(n)), fields(std::move(f)), nulFilled(nul) {}
  std::string name;
  std::map<int, int16_t> fields;  // by byte offset; the others are 0
  bool nulFilled;                 // the name field filled with NUL bytes, not blanks
};

tools::Bytes HullRecordOf(const TestHull& hull);

class ShipListFixture {
 public:
  // `resources` become the resource file (hull pictures, say).
  explicit ShipListFixture(const std::vector<TestHull>& hulls,
                           const std::map<uint16_t, tools::Bytes>& resources = {});
  ~ShipListFixture();
  ShipListFixture(const ShipListFixture&) = delete;
  ShipListFixture& operator=(const ShipListFixture&) = delete;

  // Truehull row of the player (1..11), slot 1 first; missing slots are empty.
  void SetTrueHulls(int player, const std::vector<int16_t>& hulls);

 private:
  ResourceState resources_;
};

}  // namespace hullcat::test
