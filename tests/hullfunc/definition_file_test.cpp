/*
 * Checks how definition files become assignments. LoadHullFunctions prefers shiplist.txt, then
 * takes hullfunc.txt and finally the built-in defaults, and ends by promoting what the hulls
 * share. The reader keeps a current hull selection, function, level range and target kind, and a
 * PlayersAllowed or RacesAllowed line applies them to the lists. Most cases feed text straight to
 * the reader, so their results show the hull lists before promotion.
 */
#include "hullfunc/definition_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hullfunc/assignment_store.h"
#include "io/byte_stream.h"
#include "io/data_files.h"
#include "io/io_state.h"
#include "shiplist/ship_list.h"
#include "shiplist/shiplist_state.h"
#include "support/hull_function_fixture.h"
#include "support/resource_fixture.h"
#include "util/program_settings.h"

namespace hullcat {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

MATCHER_P3(Is, function, players, kind, "") {
  return arg.function == function && arg.players == players && arg.kind == kind;
}

// Callers pass 0 to 4, the lists that a store of four hulls has.
std::vector<Assignment> Items(int list) {
  const AssignmentList* l = AssignmentListOf(list);
  return std::vector<Assignment>(l->items, l->items + l->count);
}

// Four hulls and a game and a program directory to put definition files in.
class DefinitionFileTest : public ::testing::Test {
 protected:
  DefinitionFileTest() : store_({"Merlin", "Outrider", "Mercury", "Scout"}) {
    settings.gameDirectory = files_.dir().MakeDir("GAME");
    settings.programDirectory = files_.dir().MakeDir("PROG");
  }
  void Game(const std::string& name, const std::string& text) {
    files_.dir().Write("GAME/" + name, text);
  }
  void Program(const std::string& name, const std::string& text) {
    files_.dir().Write("PROG/" + name, text);
  }
  // Reads the definitions of a hullfunc.txt holding `text` from memory (without
  // promotion).
  static void ReadHullfunc(const std::string& text) {
    // The flag makes reading start inside the hull function section, since hullfunc.txt needs no
    // heading; for shiplist.txt it is false.
    ByteStream stream(text);
    ReadDefinitions(stream, true);
  }

  // Declared before the store, so it is constructed first and destroyed last.
  test::ResourceState files_;
  test::HullFunctionFixture store_;
};

TEST_F(DefinitionFileTest, NoFileGivesTheDefaults) {
  LoadHullFunctions();
  EXPECT_THAT(Items(3), ElementsAre(Is(3, 0x0FFE, 0), Is(8, 0x0FFE, 0)));
  EXPECT_THAT(Items(1), IsEmpty());
  EXPECT_EQ(io.dataStream, nullptr);
}

TEST_F(DefinitionFileTest, ShiplistWithoutHullfuncSectionLeavesEveryHullWithout) {
  Game("shiplist.txt",
       "%config\nAllowAlchemy = No\nHull = 3\nFunction = Cloak\nPlayersAllowed = *\n");
  Game("hullfunc.txt", "Hull = 1\nFunction = Cloak\nPlayersAllowed = *\n");
  // The mere presence of shiplist.txt decides: neither hullfunc.txt nor the defaults fill the gap.
  // Its Hull lines belong to the config section and do not count.
  LoadHullFunctions();
  for (int list = 0; list <= 4; ++list)
    EXPECT_THAT(Items(list), IsEmpty()) << list;
}

TEST_F(DefinitionFileTest, ShiplistSectionIsReadAndWinsOverHullfunc) {
  Game("hullfunc.txt", "Hull = 1\nFunction = Tow\nPlayersAllowed = *\n");
  Program("shiplist.txt",
          "Hull = 1\nFunction = Cloak\nPlayersAllowed = *\n"  // before any section: skipped
          "% HullFunc \n"
          "Hull = 2\nFunction = Cloak\nPlayersAllowed = 3\n");
  // The file name outranks the directory: shiplist.txt from the program directory wins over
  // hullfunc.txt from the game directory.
  LoadHullFunctions();
  EXPECT_THAT(Items(1), IsEmpty());
  EXPECT_THAT(Items(2), ElementsAre(Is(16, 0x0008, 0)));
}

TEST_F(DefinitionFileTest, HullfuncSectionsAndLineForms) {
  ReadHullfunc(
      "Hull = 1\n"
      "\tFunction = Cloak   # the comment goes\n"
      "PlayersAllowed = 1\n"
      "%Other\n"
      "PlayersAllowed = 2\n"
      "%  hullfunc\n"
      "players allowed here has no equals sign\n"
      "   PlayersAllowed=3   \n"
      "# Hull = 2\n"
      "Hulls = 2\r\n"
      "Functions = 12\r\n"
      "PlayersAllowed = 4\n"
      "UnknownKey = 5\n"
      "Function = NoSuchThing\n"
      "PlayersAllowed = 5\n"
      "Hull = 3\nFunction = Tow\nPlayersAllowed = 6");  // last line without line end
  // Players 1 and 3 make 0x000A; player 2 stood in another section. Hull 1 and Cloak remain
  // current across that section, so the line for player 3 needs no new Hull or Function.
  EXPECT_THAT(Items(1), ElementsAre(Is(16, 0x000A, 0)));
  // Only player 4 arrives. The unknown function name leaves no current function, so the line for
  // player 5 is dropped instead of going to function 12.
  EXPECT_THAT(Items(2), ElementsAre(Is(12, 0x0010, 0)));
  EXPECT_THAT(Items(3), ElementsAre(Is(25, 0x0040, 0)));
}

TEST_F(DefinitionFileTest, PlayersAreAddedToTheSameAssignment) {
  ReadHullfunc(
      "Hull = 1, 3\nFunction = cloak\nPlayersAllowed = * -5\n"
      "PlayersAllowed = 5\n"
      "Hull = 3\nRacesAllowed = -7\n");
  // "* -5" gives 0x0FDE and the next line puts player 5 back. Hull 3 then loses 0x0080, player 7,
  // as Cloak is still the current function after the new Hull line.
  EXPECT_THAT(Items(1), ElementsAre(Is(16, 0x0FFE, 0)));
  EXPECT_THAT(Items(3), ElementsAre(Is(16, 0x0F7E, 0)));
}

TEST_F(DefinitionFileTest, RacesFollowTheRaceMap) {
  ships.playerRaceMap[1] = 2;
  ships.playerRaceMap[2] = 2;
  ships.playerRaceMap[3] = 3;
  ReadHullfunc("Hull = *\nFunction = Gravitonic\nRacesAllowed = 2\n");
  // Players 1 and 2 both play race 2, hence 0x0006. The entries stay with the hulls, as reading
  // alone does not promote.
  for (int h = 1; h <= 4; ++h)
    EXPECT_THAT(Items(h), ElementsAre(Is(7, 0x0006, 0))) << h;
}

TEST_F(DefinitionFileTest, LevelsHoldForOneAssignmentLine) {
  ReadHullfunc(
      "Hull = 1\nFunction = Cloak\nLevel = 2-4\nPlayersAllowed = *\n"
      "Hull = 2\nPlayersAllowed = *\n"
      "Hull = 3\nLevel = 2-4\nRacesAllowed = 1\n"
      "Hull = 4\nLevel = 3\nFunction = Tow\nLevel = x\nPlayersAllowed = 2\n");
  // The levels are used up by the first player line, so hull 2 gets plain Cloak. For hull 4 the
  // Level line comes before the Function line and still holds.
  EXPECT_THAT(Items(1), ElementsAre(Is(101, 0x0FFE, 0)));
  EXPECT_THAT(Items(2), ElementsAre(Is(16, 0x0FFE, 0)));
  EXPECT_THAT(Items(3), ElementsAre(Is(101, 0x0002, 0)));  // the same restricted function
  EXPECT_THAT(Items(4), ElementsAre(Is(102, 0x0004, 0)));
  int basic = 0;
  uint16_t levels = 0;
  ASSERT_TRUE(ResolveFunction(102, basic, levels));
  EXPECT_EQ(basic, 25);
  EXPECT_EQ(levels, 0x07F8);  // 'Level = 3' is 3 to 10; the bad line changed nothing
}

TEST_F(DefinitionFileTest, AssignToWords) {
  struct Case {
    const char* word;
    uint8_t kind;  // of the assignment that follows an 'AssignTo = Ship'
  };
  const Case cases[] = {{"Ship", 1},     {"ships", 1},   {"Hulls", 0},   {"Hull", 0},
                        {"ShipList", 1}, {"Nothing", 1}, {"HULLFUNC", 1}};
  // The kind starts as ship, so only a word understood as hull changes it to 0; an unknown word
  // leaves 1. Each reading clears the lists, so one entry remains per round.
  for (const Case& c : cases) {
    ReadHullfunc(std::string("Hull = 1\nFunction = Cloak\nAssignTo = Ship\nAssignTo = ") + c.word +
                 "\nPlayersAllowed = 1\n");
    EXPECT_THAT(Items(1), ElementsAre(Is(16, 0x0002, c.kind))) << c.word;
  }
}

TEST_F(DefinitionFileTest, InitializeClearsOrAddsTheDefaults) {
  ReadHullfunc(
      "Hull = 1\nFunction = Cloak\nPlayersAllowed = *\n"
      "Initialize = Clear\n"
      "Hull = 2\nPlayersAllowed = 1\n"
      "Initialize = Defaults\n"
      "Initialize = Nonsense\n"
      "Hull = 3\nFunction = Tow\nPlayersAllowed = 1\n");
  EXPECT_THAT(Items(1), IsEmpty());
  // Clear empties the lists but not the current function: hull 2 gets Cloak without a Function
  // line of its own. Defaults adds to what is there, and an unknown word changes nothing.
  EXPECT_THAT(Items(2), ElementsAre(Is(16, 0x0002, 0)));
  EXPECT_THAT(Items(3), ElementsAre(Is(3, 0x0FFE, 0), Is(8, 0x0FFE, 0), Is(25, 0x0002, 0)));
}

TEST_F(DefinitionFileTest, AssignmentsWithoutAFunctionAreIgnored) {
  ReadHullfunc("Hull = 1\nPlayersAllowed = *\nFunction = 41\nPlayersAllowed = *\n");
  // 41 is no basic function, so the second player line has none either.
  EXPECT_THAT(Items(1), IsEmpty());
}

TEST_F(DefinitionFileTest, ReadingReplacesEarlierAssignments) {
  AddDefaultAssignments();
  // Even an empty text clears the lists before reading.
  ReadHullfunc("");
  EXPECT_THAT(Items(3), IsEmpty());
  // Neither directory holds the file, and the result reports that.
  EXPECT_FALSE(ReadDefinitionFile("shiplist.txt", false));
}

TEST_F(DefinitionFileTest, LoadingPromotesWhatAllHullsShare) {
  Game("hullfunc.txt", "Hull = *\nFunction = Cloak\nPlayersAllowed = *\n");
  LoadHullFunctions();
  EXPECT_THAT(Items(0), ElementsAre(Is(16, 0x0FFE, kUniversal)));
  for (int h = 1; h <= 4; ++h)
    EXPECT_THAT(Items(h), ElementsAre(Is(16, 0, 0))) << h;
}

}  // namespace
}  // namespace hullcat
