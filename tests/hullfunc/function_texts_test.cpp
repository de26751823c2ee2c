/*
 * Checks the texts shown for a hull function: the short level and player phrases, and the detail
 * text that joins description, restrictions, kind and damage limit with a help text from a
 * resource. The phrases are empty where nothing is restricted, and the detail text then leaves out
 * the line. Expected texts change with the PHost options, so several cases compare before and
 * after setting one.
 */
#include "hullfunc/function_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hullfunc/basic_functions.h"
#include "io/resource_cache.h"
#include "io/resource_catalogue.h"
#include "lib/resource_packer.h"
#include "support/hull_function_fixture.h"
#include "support/resource_fixture.h"
#include "util/bytes.h"

namespace hullcat {
namespace {

TEST(FunctionTexts, Levels) {
  test::HullFunctionFixture store(1);
  struct Case {
    uint16_t mask;
    const char* withFourLevels;
    const char* withoutPHost;
  };
  const Case cases[] = {
      {0x001F, "", "levels 0,1,2,3,4"},
      {0x001C, "level 2+", "levels 2,3,4"},
      {0x0004, "level 2", "level 2"},
      {0x0014, "levels 2,4", "levels 2,4"},
      {0x07FF, "", ""},
      {0x0000, "no level", "no level"},
      {0x0020, "no level", "level 5"},  // level 5 does not exist with four
      {0x07FC, "level 2+", "level 2+"},
      {0x0401, "level 0", "levels 0,10"},
      {0x0555, "levels 0,2,4", "levels 0,2,4,6,8,10"},
      {0xFFFF, "", ""},
  };
  // Without PHost the levels 0 to 10 count. A run up to the highest level is shortened to a plus
  // sign, so 0x07FC reads "level 2+", but 0x001C stops at 4 and is listed in full.
  for (const Case& c : cases)
    EXPECT_EQ(LevelsText(c.mask), c.withoutPHost) << std::hex << c.mask;
  // Now only levels 0 to 4 exist and higher bits are cut first. 0x001C therefore reaches the top
  // and becomes "level 2+", while 0x0020 has nothing left.
  test::SetPHostOption("numexperiencelevels", 4);
  for (const Case& c : cases)
    EXPECT_EQ(LevelsText(c.mask), c.withFourLevels) << std::hex << c.mask;
}

TEST(FunctionTexts, Players) {
  struct Case {
    uint16_t mask;
    const char* text;
  };
  const Case cases[] = {
      {0x0FFC, "all but player 1"},
      {0x0002, "player 1"},
      {0x0006, "players 1,2"},
      {0x0000, "nobody"},
      {0x0FFE, ""},
      {0xFFFF, ""},
      {0x0001, "nobody"},
      {0x0800, "player 11"},
      {0x07FE, "all but player 11"},
      {0x0A06, "players 1,2,9,11"},
      {0x0FF8, "players 3,4,5,6,7,8,9,10,11"},
  };
  // Only bits 1 to 11 count. One missing player gives the "all but" form; with two missing, as in
  // 0x0FF8, the players are listed.
  for (const Case& c : cases)
    EXPECT_EQ(PlayersText(c.mask), c.text) << std::hex << c.mask;
}

// A text table whose entry n is `texts[n - 1]`.
test::Bytes TextTable(const std::vector<std::string>& texts) {
  test::Bytes table;
  tools::PutU16(table, static_cast<uint16_t>(texts.size()));
  // Offsets count from the start of the table, so the first text follows the count and the
  // four-byte entries: with 41 texts it is at 2 + 164 = 166. Offsets have 16 bits, which limits
  // the size of the whole table.
  size_t offset = 2 + 4 * texts.size();
  for (const std::string& t : texts) {
    tools::PutU16(table, static_cast<uint16_t>(offset));
    tools::PutU16(table, static_cast<uint16_t>(t.size()));
    offset += t.size();
  }
  for (const std::string& t : texts)
    table.insert(table.end(), t.begin(), t.end());
  return table;
}

std::vector<std::string> Lines(const LongText& text) {
  // Starting with one empty line keeps the blank line before the help text as an element of its
  // own.
  std::vector<std::string> lines(1);
  for (char c : text.text) {
    if (c == kLineBreak) {
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

class FunctionDetailTest : public ::testing::Test {
 protected:
  FunctionDetailTest() : store_(1) {
    std::vector<std::string> help(41);
    // Index 0 is the first table entry, so the help of function n is entry n + 1.
    for (int id = 0; id < 41; ++id)
      help[id] = "Help for " + std::to_string(id) + ".";
    resources_.Install({{kResourceFunctionHelp, TextTable(help)}});
    // The resource has to be installed before it can be loaded.
    handle_ = LoadRawResource(kResourceFunctionHelp);
  }
  // The destructor body runs before the members are destroyed, so the handle is released while the
  // resource state still exists.
  ~FunctionDetailTest() override { UnlockHandle(handle_); }
  std::vector<std::string> Detail(const FunctionEntry& e, int damage) {
    return Lines(FunctionDetailText(e, damage, handle_->data, handle_->size));
  }

  test::ResourceState resources_;
  test::HullFunctionFixture store_;
  MemHandle* handle_ = nullptr;
};

TEST_F(FunctionDetailTest, RacialCloak) {
  ASSERT_NE(handle_, nullptr);
  // Kind 3 reads "Racial ability" because only some players have it; with 0x0FFE it becomes
  // "Universal ability".
  EXPECT_EQ(Detail({16, 0x07FF, 0x0006, 3}, 0),
            (std::vector<std::string>{"Cloaking Device", "Available to players 1,2",
                                      "Racial ability", "Fails at 1% damage", "", "Help for 16."}));
}

TEST_F(FunctionDetailTest, KindsLevelsAndDamage) {
  using V = std::vector<std::string>;
  EXPECT_EQ(Detail({13, 0x07FF, 0x0FFE, 3}, 0),
            (V{"Ramscoop", "Universal ability", "", "Help for 13."}));
  EXPECT_EQ(Detail({0, 0x001C, 0x0FFE, 1}, 0),
            (V{"Alchemy: 9 Supplies -> 1 Tri + 1 Dur + 1 Mol", "Available at levels 2,3,4",
               "Assigned to ship", "", "Help for 0."}));
  EXPECT_EQ(Detail({0, 0x07FF, 0x0FFE, 0}, 0), (V{BasicFunctionDescription(0), "", "Help for 0."}));
  EXPECT_EQ(Detail({11, 0x07FF, 0x0FFE, 0}, 5),
            (V{"Imperial Assault", "Fails at 1% damage (currently broken)", "", "Help for 11."}));

  // Anti-cloak fails by a PHost option only.
  EXPECT_EQ(Detail({10, 0x07FF, 0x0FFE, 0}, 100),
            (V{BasicFunctionDescription(10), "", "Help for 10."}));

  test::SetPHostOption("damagelevelforhyperjumpfail", 5);
  test::SetPHostOption("damagelevelforchunnelfail", 100);
  // Damage equal to the limit already counts as broken; 4 against a limit of 5 does not.
  EXPECT_EQ(Detail({6, 0x07FF, 0x0FFE, 0}, 5)[1], "Fails at 5% damage (currently broken)");
  EXPECT_EQ(Detail({6, 0x07FF, 0x0FFE, 0}, 4)[1], "Fails at 5% damage");
  // A limit of 100 produces no damage line, even at damage 100.
  EXPECT_EQ(Detail({12, 0x07FF, 0x0FFE, 0}, 100), (V{"Chunneling", "", "Help for 12."}));
}

TEST_F(FunctionDetailTest, WithoutHelpTable) {
  // Without a table the text ends after the blank line that separates the help.
  LongText text = FunctionDetailText({25, 0x07FF, 0x0FFE, 0}, 0, nullptr, 0);
  EXPECT_EQ(text.text, "Tractor Beam\r\r");
}

TEST(FunctionDetailText, CutAt1024Characters) {
  test::HullFunctionFixture store(1);
  std::vector<std::string> help(41, "short");
  help[25] = std::string(1100, 'x');  // the help of function 25, Tow
  test::Bytes table = TextTable(help);
  LongText text = FunctionDetailText({25, 0x07FF, 0x0FFE, 0}, 0, table.data(), table.size());
  // The title and two line breaks take 14 characters, so 1010 of the 1100 help characters fit.
  ASSERT_EQ(text.text.size(), 1024u);
  EXPECT_EQ(text.text.substr(0, 14), "Tractor Beam\r\r");
  EXPECT_EQ(text.text.back(), 'x');
}

}  // namespace
}  // namespace hullcat
