/*
 * Compares the packed option tree with the option table it is built from, then looks names up in
 * it, including misspelt ones and trees with damaged bytes. The last test covers the queries on
 * the stored values, with and without the PHost stores. Tree lookups need no setup, while the
 * store queries work on global state that their test resets, allocates and releases in that order.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "config/config_state.h"
#include "config/find_option.h"
#include "config/host_stores.h"
#include "config/option_table.h"
#include "config/option_tree.h"
#include "lib/option_tree_builder.h"

namespace hullcat {
namespace {

TEST(OptionTree, SizeAndFirstBytes) {
  // These sizes change with any option added or removed, so they have to be updated along with the
  // table.
  ASSERT_EQ(kOptionCount, 243u);
  ASSERT_EQ(kOptionTreeSize, 4957u);
  const std::vector<uint8_t> start = {0x61, 0x4E, 0x03, 0xC4, 'l',  'l',  'o', 'w',
                                      0x61, 0x87, 0x00, 0x64, 0x12, 0x00, 0xCE};
  EXPECT_EQ(std::vector<uint8_t>(kOptionTree, kOptionTree + start.size()), start);
  const std::string run = "vancedrefinery";
  // The three comparisons join up: bytes 0 to 14 above, the 14 letters from 15 to 28 here, and
  // bytes 29 to 32 below.
  EXPECT_EQ(std::string(kOptionTree + 15, kOptionTree + 29), run);
  EXPECT_EQ(std::vector<uint8_t>(kOptionTree + 29, kOptionTree + 33),
            (std::vector<uint8_t>{0x80, 0x4A, 0x01, 0x6C}));
  // The built tree is what the builder makes of the table now.
  EXPECT_EQ(tools::BuildOptionTree(kOptionTable, kOptionCount),
            std::vector<uint8_t>(kOptionTree, kOptionTree + kOptionTreeSize));
}

TEST(OptionTree, EveryNameIsFoundAndNoPrefixOrExtension) {
  // Some options begin with the name of another, as minehitodds and minehitoddswhencloakedx10 do.
  // The set lets the test skip a shortened or lengthened name that happens to be an option itself.
  std::set<std::string> names;
  for (size_t i = 0; i < kOptionCount; ++i)
    names.insert(kOptionTable[i].name);
  for (size_t i = 0; i < kOptionCount; ++i) {
    const OptionTableEntry& e = kOptionTable[i];
    std::string name = e.name;
    auto found = FindOption(name + "=1");
    ASSERT_TRUE(found.has_value()) << name;
    EXPECT_EQ(found->kind, e.kind) << name;
    EXPECT_EQ(found->slot, e.slot) << name;
    // The position counts from 1: in `sensorrange=1` the name has 11 letters and the equals sign
    // is at 12.
    EXPECT_EQ(found->equalsPosition, name.size() + 1) << name;
    EXPECT_FALSE(FindOption(name)) << name << " without '='";
    std::string prefix = name.substr(0, name.size() - 1);
    if (names.count(prefix) == 0) {
      EXPECT_FALSE(FindOption(prefix + "=1")) << prefix;
    }
    for (char extra : {'s', 'x', '0'}) {
      std::string longer = name + extra;
      if (names.count(longer) == 0) {
        EXPECT_FALSE(FindOption(longer + "=1")) << longer;
      }
    }
  }
}

TEST(OptionTree, Lookups) {
  struct Case {
    const char* line;
    int kind;  // -1: not found
    int slot;
  };
  // Both names of an alias pair lead to the same kind and slot, as with racetaxrate and
  // colonisttaxrate at 3 and 110. `minehitoddsw` ends partway into a longer name and must not fall
  // back to the shorter minehitodds.
  for (const Case& c : std::vector<Case>{{"sensorrange=200", 1, 156},
                                         {"sensorrang=200", -1, 0},
                                         {"sensorranges=200", -1, 0},
                                         {"minehitodds=2", 1, 178},
                                         {"minehitoddswhencloakedx10=5", 1, 212},
                                         {"minehitoddsw=1", -1, 0},
                                         {"colonisttaxrate=1", 3, 110},
                                         {"racetaxrate=1", 3, 110},
                                         {"allowanonymousmessages=yes", 16, 10},
                                         {"cpenablerumor=yes", 16, 10},
                                         {"buildqueue=pbp", 4, 4},
                                         {"experiencelevelnames=a", 6, 6},
                                         {"starbasecost=t1", 20, 1098},
                                         {"standoffdistance=1", 34, 46},
                                         {"ratingbayscale=1", 49, 0},
                                         {"startingdistanceship=1", 50, 0},
                                         {"=1", -1, 0},
                                         {"", -1, 0}}) {
    auto found = FindOption(c.line);
    if (c.kind < 0) {
      EXPECT_FALSE(found) << c.line;
    } else {
      ASSERT_TRUE(found) << c.line;
      EXPECT_EQ(found->kind, c.kind) << c.line;
      EXPECT_EQ(found->slot, c.slot) << c.line;
    }
  }
}

// The size passed with each array is all that tells the lookup where the bytes end, so offsets,
// run lengths and leaves have to be checked against it. The outcome must be no result, not a wrong
// one.
TEST(OptionTree, DamagedTreeFindsNothingOutsideItsBytes) {
  // Skips and runs that point past the end, and a cut-off leaf.
  const uint8_t skipPast[] = {'a', 0xFF, 0xFF, 0x80};
  EXPECT_FALSE(FindOptionInTree(skipPast, sizeof skipPast, "b=1"));
  const uint8_t runPast[] = {0xC5, 'a', 'b'};
  EXPECT_FALSE(FindOptionInTree(runPast, sizeof runPast, "abcde=1"));
  const uint8_t cutLeaf[] = {0xC1, 'a', 0x81, 0x05};
  EXPECT_FALSE(FindOptionInTree(cutLeaf, sizeof cutLeaf, "a=1"));
}

TEST(HostStores, DefaultsAndQueries) {
  // The expected numbers are the built-in ones, so values stored by earlier tests have to go
  // first.
  ResetHostTable();
  EXPECT_EQ(OptionValue("recyclerate"), 75);
  EXPECT_EQ(OptionValue("groundkillfactor", 2), 30);
  EXPECT_EQ(OptionValue("freefighters", 8), 5);
  EXPECT_EQ(OptionValue("maxplanetaryincome"), 5000);
  EXPECT_EQ(OptionValue("damagelevelforcloakfail"), 1);
  EXPECT_EQ(OptionValue("hulltechnotslowedbymines"), 7);
  // There are 11 players; number 12 gives no value instead of whatever lies behind the option's
  // last entry.
  EXPECT_EQ(OptionValue("groundkillfactor", 12), std::nullopt);
  EXPECT_EQ(OptionValue("nosuchoption"), std::nullopt);
  ASSERT_FALSE(PHostConfigPresent());
  EXPECT_EQ(OptionValue("numexperiencelevels"), std::nullopt);
  // Without PHost stores there is no build queue text to look at, and the answer is yes.
  EXPECT_TRUE(UsesPbpBuildQueue());
  EXPECT_FALSE(HasFuelUsagePerTurnOrFight());

  AllocatePHostStores();
  // Writes a text the way the store keeps it, length byte first. It checks no limit, so the text
  // must fit the option's field.
  auto setQueue = [](const std::string& text) {
    config.phostConfig[kBuildQueueOffset] = static_cast<uint8_t>(text.size());
    std::copy(text.begin(), text.end(), config.phostConfig + kBuildQueueOffset + 1);
  };
  setQueue("pbp2");
  // `pbp2` still counts, so the comparison ignores case and looks at the beginning of the text.
  EXPECT_TRUE(UsesPbpBuildQueue());
  setQueue("PAL");
  EXPECT_FALSE(UsesPbpBuildQueue());
  EXPECT_EQ(OptionText("buildqueue"), "PAL");
  EXPECT_FALSE(HasFuelUsagePerTurnOrFight());
  config.phostConfig[1092] = 1;
  EXPECT_TRUE(HasFuelUsagePerTurnOrFight());
  // Player 3 has index 2, hence two whole records before the offset. Setting the low byte is
  // enough, as the other bytes of the new stores are zero.
  config.combatConfig[2 * kCombatRecordSize + 46] = 7;  // standoffdistance of player 3
  EXPECT_EQ(OptionValue("standoffdistance", 3), 7);
  ReleasePHostStores();
  EXPECT_EQ(OptionValue("standoffdistance", 3), std::nullopt);
}

}  // namespace
}  // namespace hullcat
