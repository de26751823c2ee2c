/*
 * Checks the reading of configuration lines from the raw line to the numbers, mostly with tables
 * of input and expected result. A line is first normalised, and its value is then read as a
 * number, as a list of eleven numbers or as a list of eleven cost records. The failure messages
 * carry the input or the player index, since one loop runs many cases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/config_line.h"

namespace hullcat {
namespace {

// Up to the first '=' blanks are dropped and letters become lower case. Behind it the text stays
// as it is, blanks included, until a '#' cuts it off, which is why "= 200 " keeps its last blank.
TEST(ConfigLine, Normalising) {
  struct Case {
    std::string line, expected;
  };
  for (const Case& c : std::vector<Case>{
           {"Sensor Range = 200 # comment", "sensorrange= 200 "},
           {"\tGameName\t=  My Game #1", "gamename=  My Game "},
           {"GAMENAME = Upper And lower", "gamename= Upper And lower"},
           {"# only a comment", ""},
           {"   \t  ", ""},
           {"% PHost", "%phost"},
           {"No equals sign Here", "noequalssignhere"},
           // Only the first '=' ends the name.
           {"A = B = C", "a= B = C"},
       }) {
    EXPECT_EQ(NormaliseConfigLine(c.line), c.expected) << c.line;
  }
}

// A '$' marks a hexadecimal number and stands after the sign, so "-$10" is -16. Hexadecimal digits
// may fill all 32 bits, which makes $FFFFFFFF -1, while the decimal 2147483648 is out of range and
// gives no number.
TEST(ConfigLine, Numbers) {
  struct Case {
    std::string token;
    bool isNumber;
    int32_t value;
  };
  for (const Case& c : std::vector<Case>{
           {"200", true, 200},
           {"+15", true, 15},
           {"-7", true, -7},
           {"$10", true, 16},
           {"$ff", true, 255},
           {"-$10", true, -16},
           {"$FFFFFFFF", true, -1},
           {"2147483647", true, 2147483647},
           {"-2147483648", true, INT32_MIN},
           {"2147483648", false, 0},
           {"$100000000", false, 0},
           {"", false, 0},
           {"+", false, 0},
           {"$", false, 0},
           {"12x", false, 0},
           {"$1g", false, 0},
       }) {
    auto n = ParseConfigNumber(c.token);
    EXPECT_EQ(n.has_value(), c.isNumber) << c.token;
    // The value is read only where there is one; a wrong has_value has already failed above, and
    // the loop goes on to the next case.
    if (n && c.isNumber) {
      EXPECT_EQ(*n, c.value) << c.token;
    }
  }
}

// The last token read fills the slots that remain, so "1,30" gives 1 and then ten times 30. Blanks
// and tabs around a token do not count, and a twelfth token is dropped.
TEST(ConfigLine, SplittingIntoElevenNumbers) {
  using N = ConfigNumbers;
  struct Case {
    std::string value;
    N expected;
  };
  for (const Case& c : std::vector<Case>{
           {"1,30", {1, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30}},
           {"Yes,No", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
           {"1, 2 ,\t3", {1, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3}},
           {"1,$10", {1, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16}},
           {"", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
           // An empty token gives 0; a trailing ',' leaves no text for the next slot.
           {"5,,7", {5, 0, 7, 7, 7, 7, 7, 7, 7, 7, 7}},
           {"5,", {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}},
           {"1,2,3,4,5,6,7,8,9,10,11,12", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
           // Too large for 32 bits: a word, and not a yes word.
           {"99999999999", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
       }) {
    EXPECT_EQ(SplitConfigValue(c.value), c.expected) << c.value;
  }
}

// The yes words are not the everyday ones: "yup" gives 1, while "On" gives 0 just as "Off" does.
TEST(ConfigLine, YesAndNoWords) {
  struct Case {
    std::string word;
    int32_t value;
  };
  for (const Case& c : std::vector<Case>{{"Yes", 1},
                                         {"true", 1},
                                         {"Allowed", 1},
                                         {"Enabled", 1},
                                         {"yup", 1},
                                         {"No", 0},
                                         {"On", 0},
                                         {"False", 0},
                                         {"Off", 0},
                                         {"disabled", 0}}) {
    // A single word fills all the slots, so the first one is enough to look at.
    EXPECT_EQ(SplitConfigValue(c.word)[0], c.value) << c.word;
  }
}

// Here '$' stands for money and its digits are decimal, unlike in ParseConfigNumber. The amount
// may come before or after its letter, and one in front serves all the letters joined to it:
// "3TDM" is 3 of each. "$65537" keeps its low 16 bits, 65537 - 65536 = 1.
TEST(ConfigLine, CostLists) {
  using R = CostRecord;  // money, tritanium, duranium, molybdenum, supplies
  struct Case {
    std::string value;
    R first, second, last;
  };
  for (const Case& c : std::vector<Case>{
           {"T402 D120 M340 $900",
            {900, 402, 120, 340, 0},
            {900, 402, 120, 340, 0},
            {900, 402, 120, 340, 0}},
           {"3TDM, 5$", {0, 3, 3, 3, 0}, {5, 0, 0, 0, 0}, {5, 0, 0, 0, 0}},
           {"t3 m2 s5", {0, 3, 0, 2, 5}, {0, 3, 0, 2, 5}, {0, 3, 0, 2, 5}},
           {"$0", {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
           // Amounts of one component add up; a letter without digits adds 0.
           {"T1 T2 D", {0, 3, 0, 0, 0}, {0, 3, 0, 0, 0}, {0, 3, 0, 0, 0}},
           // An unknown character ends the list; what was read stands.
           {"T5 x T9", {0, 5, 0, 0, 0}, {0, 5, 0, 0, 0}, {0, 5, 0, 0, 0}},
           {"", {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
           // Amounts are 16-bit words.
           {"$65537", {1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}},
       }) {
    CostList list = ParseCostList(c.value);
    // Slots 0 and 1 show the records as written, and slot 10 shows that the last record is
    // repeated to the end.
    EXPECT_EQ(list[0], c.first) << c.value;
    EXPECT_EQ(list[1], c.second) << c.value;
    EXPECT_EQ(list[10], c.last) << c.value;
  }
}

TEST(ConfigLine, CostListForEveryPlayer) {
  // One record more than there are players: the twelfth must not disturb the first eleven.
  CostList list = ParseCostList("$1,$2,$3,$4,$5,$6,$7,$8,$9,$10,$11,$12");
  for (int p = 0; p < kConfigPlayers; ++p)
    EXPECT_EQ(list[p][kCostMoney], p + 1) << p;
  // A trailing comma starts an empty record here, and its zeros fill the third slot and those
  // after it. SplitConfigValue differs, as "5," repeats the 5.
  list = ParseCostList("$1,$2,");
  EXPECT_EQ(list[2][kCostMoney], 0);
  EXPECT_EQ(list[10][kCostMoney], 0);
}

}  // namespace
}  // namespace hullcat
