// A small ship list in memory for the hull-function tests: hulls with the given
// names (hull 1 first; hulls already loaded are given back first), every player
// playing his own race, and a fresh assignment store. At the end the store, the
// hulls and any PHost store are given back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hullcat::test {

class HullFunctionFixture {
 public:
  explicit HullFunctionFixture(const std::vector<std::string>& hullNames);
  // `count` hulls named "Hull 1", "Hull 2", ...
  explicit HullFunctionFixture(int count);
  ~HullFunctionFixture();
  HullFunctionFixture(const HullFunctionFixture&) = delete;
  HullFunctionFixture& operator=(const HullFunctionFixture&) = delete;
};

// Makes the PHost store present (all zero) if it is not, and sets a word option of it.
void SetPHostOption(std::string_view name, int16_t value);

}  // namespace hullcat::test
