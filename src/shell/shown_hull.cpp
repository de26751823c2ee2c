/*
 * Seeding and picking share one generator, so the same seed followed by the same draws repeats the
 * same numbers.
 */
#include "shell/shown_hull.h"

#include <charconv>
#include <chrono>
#include <random>

#include "shell/browse_state.h"
#include "shiplist/ship_list.h"
#include "shiplist/shiplist_state.h"

namespace hullcat {

namespace {

std::mt19937& Generator() {
  static std::mt19937 generator;
  return generator;
}

}  // namespace

std::optional<uint32_t> SeedFromSetting(const std::string& value) {
  uint32_t seed = 0;
  const char* end = value.data() + value.size();
  auto [at, error] = std::from_chars(value.data(), end, seed);
  // Parsing stops at the first character that is no digit: "12x" leaves `at` short of the end and
  // is refused, while "4294967296" sets the out-of-range error.
  if (value.empty() || error != std::errc() || at != end) return std::nullopt;
  return seed;
}

void SeedRandomGenerator(std::optional<uint32_t> seed) {
  if (!seed) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    seed =
        static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::microseconds>(now).count());
  }
  Generator().seed(*seed);
}

int16_t RandomFromOneTo(int n) {
  // The distribution needs a lower bound no greater than its upper one, so an empty range must
  // leave here.
  if (n < 1) return 0;
  std::uniform_int_distribution<int> pick(1, n);
  return static_cast<int16_t>(pick(Generator()));
}

void PickShownHull() {
  shell.shownHull = RandomFromOneTo(ships.hullCount);
}

}  // namespace hullcat
