/*
 * Checks the built-in functions 0 to 40: their texts, the search by number or name, and the
 * answers that depend on the host configuration. Those answers come first from the built-in host
 * table and then again after PHost options are set, so the order of the steps in that case
 * matters.
 */
#include "hullfunc/basic_functions.h"

#include <gtest/gtest.h>

#include "config/config_state.h"
#include "config/host_stores.h"
#include "support/hull_function_fixture.h"
#include "util/bytes.h"

namespace hullcat {
namespace {

TEST(BasicFunctions, NamesAndDescriptions) {
  EXPECT_EQ(BasicFunctionName(0), "Alchemy");
  EXPECT_EQ(BasicFunctionName(16), "Cloak");
  EXPECT_EQ(BasicFunctionName(40), "AdvancedAntiCloak");
  EXPECT_EQ(BasicFunctionDescription(0), "Alchemy: 9 Supplies -> 1 Tri + 1 Dur + 1 Mol");
  EXPECT_EQ(BasicFunctionDescription(40), "Advanced de-cloaking Tachyon field");
  // The degree sign is the display character 248, followed by the F.
  EXPECT_EQ(BasicFunctionDescription(3),
            "Heats planets to 50\xF8"
            "F");
  EXPECT_EQ(BasicFunctionDescription(5), std::string("Heats planets to 100") + '\xF8' + 'F');
  // Numbers outside 0 to 40 give the number in angle brackets. That includes 101, since restricted
  // functions are not resolved here.
  for (int id : {-3, 41, 101}) {
    std::string expected = "<" + std::to_string(id) + ">";
    EXPECT_EQ(BasicFunctionName(id), expected);
    EXPECT_EQ(BasicFunctionDescription(id), expected);
  }
  for (int id = 0; id <= 40; ++id) {
    EXPECT_LE(BasicFunctionName(id).size(), 21u) << id;
    EXPECT_FALSE(BasicFunctionDescription(id).empty()) << id;
  }
}

TEST(BasicFunctions, FindByNumberOrNamePrefix) {
  struct Case {
    const char* text;
    int id;
  };
  const Case cases[] = {
      {"cloak", 16},     {"Cloak", 16}, {"Adv", 2},  {"advancedc", 15},
      {"12", 12},        {"41", -1},    {"7xyz", 7}, {"Chunnel", 12},
      {"  +5", 5},       {"-3", -1},    {"-0", 0},   {"99999999999999", -1},
      {"0", 0},          {"40", 40},    {"Tow", 25}, {"Level2", 24},
      {"nonsense", -1},  {"", -1},      {"+", -1},   {"Glory", 18},
      {"hardenedc", 39},
  };
  // Text that starts as a number is taken as one, with leading blanks, a sign and trailing letters
  // allowed, and must lie in 0 to 40. Other text matches the start of a name regardless of case,
  // and the lowest function wins: "Adv" finds 2, while "advancedc" goes on to 15.
  for (const Case& c : cases)
    EXPECT_EQ(FindBasicFunction(c.text), c.id) << '"' << c.text << '"';
}

TEST(BasicFunctions, FailDamageAndHostOffer) {
  test::HullFunctionFixture store(1);
  ASSERT_FALSE(PHostConfigPresent());
  EXPECT_EQ(FunctionFailDamage(16), 1);  // the host table's built-in value
  EXPECT_EQ(FunctionFailDamage(15), 1);
  EXPECT_EQ(FunctionFailDamage(10), -1);
  EXPECT_EQ(FunctionFailDamage(6), -1);
  EXPECT_EQ(FunctionFailDamage(11), 1);
  EXPECT_EQ(FunctionFailDamage(0), -1);
  EXPECT_EQ(FunctionFailDamage(41), -1);
  EXPECT_FALSE(FunctionOfferedByHost(8));
  EXPECT_TRUE(FunctionOfferedByHost(7));

  WriteI16(config.hostTable.data() + 214, 30);  // damagelevelforcloakfail
  // Setting an option also makes a PHost configuration present, which is why function 8 is offered
  // at the end.
  test::SetPHostOption("damagelevelforanticloakfail", 20);
  test::SetPHostOption("damagelevelforterraformfail", 40);
  test::SetPHostOption("damagelevelforhyperjumpfail", 50);
  test::SetPHostOption("damagelevelforchunnelfail", 60);
  struct Case {
    int id;
    int failsAt;
  };
  const Case cases[] = {{15, 30}, {16, 30}, {10, 20}, {40, 20}, {3, 40},  {4, 40}, {5, 40},
                        {6, 50},  {12, 60}, {26, 60}, {27, 60}, {28, 60}, {11, 1}, {13, -1}};
  // Function 11 keeps its fixed 1 whatever the options say, and 13 has no damage limit, hence -1.
  for (const Case& c : cases)
    EXPECT_EQ(FunctionFailDamage(c.id), c.failsAt) << c.id;
  EXPECT_TRUE(FunctionOfferedByHost(8));
}

}  // namespace
}  // namespace hullcat
