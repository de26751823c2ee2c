/*
 * Checks the random numbers behind the shown hull and the reading of their seed. Equal seeds
 * repeat a sequence, and a number from 1 to the limit comes out, or 0 when the limit is below 1.
 */
#include "shell/shown_hull.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace hullcat {
namespace {

TEST(ShownHull, ASeedRepeatsTheSequence) {
  auto draw = [](uint32_t seed) {
    SeedRandomGenerator(seed);
    std::vector<int16_t> numbers;
    for (int i = 0; i < 20; ++i)
      numbers.push_back(RandomFromOneTo(105));
    return numbers;
  };
  const std::vector<int16_t> first = draw(42);
  EXPECT_EQ(draw(42), first);
  EXPECT_NE(draw(43), first);
  std::set<int16_t> seen(first.begin(), first.end());
  EXPECT_GE(*seen.begin(), 1);
  EXPECT_LE(*seen.rbegin(), 105);
  // Draws may repeat, so the twenty numbers need not all differ.
  EXPECT_GT(seen.size(), 10u);
}

TEST(ShownHull, RangeEnds) {
  SeedRandomGenerator(7);
  EXPECT_EQ(RandomFromOneTo(1), 1);
  EXPECT_EQ(RandomFromOneTo(0), 0);
  EXPECT_EQ(RandomFromOneTo(-3), 0);
}

TEST(ShownHull, SeedSetting) {
  struct Case {
    const char* value;
    std::optional<uint32_t> seed;
  };
  // 4294967295 is the largest 32-bit seed; one more is refused, not wrapped to 0.
  const Case cases[] = {
      {"0", 0u},
      {"12345", 12345u},
      {"4294967295", 4294967295u},
      {"", std::nullopt},
      {"-1", std::nullopt},
      {"4294967296", std::nullopt},
      {"12x", std::nullopt},
      {" 5", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SeedFromSetting(c.value), c.seed) << c.value;
}

}  // namespace
}  // namespace hullcat
