/*
 * Drives the host configuration reader through files in a scratch game directory, then looks at
 * what it left in the option stores, the ship list state and the console. Most tests write
 * pconfig.src, run ReadHostConfiguration through the fixture and query results with OptionValue or
 * OptionText. A few call AssignOption or ReadConfigFile directly and must allocate the PHost
 * stores first, or PHost options have nowhere to go. Configuration, ship list, settings and
 * resources are global, so the fixture resets state around each test, and loops that need a clean
 * start reset it again.
 */
#include "config/config_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/config_dialogs.h"
#include "config/config_state.h"
#include "config/explicit_options.h"
#include "config/find_option.h"
#include "config/host_stores.h"
#include "config/option_assign.h"
#include "config/option_table.h"
#include "io/byte_stream.h"
#include "io/io_state.h"
#include "io/resource_catalogue.h"
#include "shiplist/ship_list.h"
#include "shiplist/shiplist_state.h"
#include "support/console_input.h"
#include "support/injected_fault.h"
#include "support/resource_fixture.h"
#include "support/test_exit.h"
#include "ui/dialogs/message_box.h"
#include "ui/dialogs/question_box.h"
#include "util/bytes.h"
#include "util/program_settings.h"

namespace hullcat {
namespace {

using test::Bytes;
using test::CaptureStdout;
using test::ConsoleInput;

// Stored lines of a PHost-only option, to bring a file up to a line count.
std::string Filler(int lines) {
  // The lines differ in nothing, yet each one counts. Reading them leaves terraformrate at 2, so a
  // test that looks at that option appends its own line, and the later line wins.
  std::string text;
  for (int i = 0; i < lines; ++i)
    text += "TerraformRate = 2\n";
  return text;
}

// Defaults with a few recognisable values.
Bytes TestDefaults() {
  // The combat part follows directly behind the PHost part, which is why combat offsets below
  // start at kPHostConfigSize. Bytes not set here stay zero.
  Bytes image(kPHostConfigSize + kCombatConfigSize, 0);
  // Texts are stored as a length byte followed by the characters, so these four bytes read back as
  // the three-letter text PBP.
  image[kBuildQueueOffset] = 3;
  image[kBuildQueueOffset + 1] = 'P';
  image[kBuildQueueOffset + 2] = 'B';
  image[kBuildQueueOffset + 3] = 'P';
  WriteI16(&image[1614], 77);  // maximumwebminefieldradius
  WriteI16(&image[10], 1);     // allowanonymousmessages
  // The two options are laid out differently. Tax rates sit side by side as 16-bit values, so
  // player 11 is at 102 + 20 = 122; the recharge rate sits at the start of a per-player record, so
  // player 11 is ten whole records in.
  for (int p = 0; p < 11; ++p) {
    WriteI16(&image[102 + 2 * p], 11);                               // nativetaxrate
    WriteI16(&image[kPHostConfigSize + kCombatRecordSize * p], 52);  // bayrechargerate
  }
  return image;
}

// Gives each test clean global state, sample PHost defaults and an empty game directory of its
// own.
class HostConfig : public ::testing::Test {
 protected:
  // The reset has to come first, because the true hull rows filled in below belong to the same
  // global ship list state.
  void SetUp() override {
    Reset();
    settings.gameDirectory = game_.path();
    resources_.Install({{kResourcePHostDefaults, TestDefaults()}});
    for (int p = 0; p < kPlayerCount; ++p) {
      for (int s = 0; s < kTrueHullSlots; ++s) {
        // The value tells its origin: row index 2, slot 5 holds 305. Since no two rows start
        // alike, TrueHullMapping can tell which row a player was given.
        ships.loadedTrueHulls[p][s] = static_cast<int16_t>(100 * (p + 1) + s);
      }
    }
  }
  void TearDown() override { Reset(); }

  static void Reset() {
    ResetConfigState();
    ResetShipListState();
    // Installs the dialogs whose output the tests compare. With this question box, anything but a
    // yes counts as no, including Enter, Escape and the end of the input.
    SetConfigDialogs(MessageBox, AskYesNoDefaultNo);
  }

  // Reads the configuration (interactively, answering with `keys`); gives what was
  // written to the console.
  std::string Read(bool interactive = true, const std::string& keys = "") {
    // The prepared keys must be in place before the reader runs and stay there until it returns.
    // With no keys, a question meets the end of input.
    ConsoleInput input(keys);
    return CaptureStdout([&] { ReadHostConfiguration(interactive); });
  }

  // Several tests call this repeatedly in one directory and rely on the new text replacing the
  // old.
  void Config(const std::string& text) { game_.Write("pconfig.src", text); }

  test::ResourceState resources_;
  test::ScratchDir game_;
};

// Feeds single lines to AssignOption and checks which of the four results comes back, first with
// the PHost stores present and then without them.
TEST_F(HostConfig, AssignResults) {
  struct Case {
    std::string line;
    AssignResult result;
  };
  // Without this, the PHost options among the cases, such as starbasecost, would report a missing
  // store instead of a stored value.
  AllocatePHostStores();
  for (const Case& c : std::vector<Case>{
           {"sensorrange=150", kAssignStored},
           {"sensorrang=150", kAssignNotOption},
           {"recyclerate=$10", kAssignRejected},
           {"gamename=$game", kAssignRejected},
           {"starbasecost=$900", kAssignStored},
           {"ratingbayscale=5", kAssignStored},
           {"startingdistanceship=5", kAssignStored},
           {"sensorrange", kAssignNotOption},
           {"", kAssignNotOption},
       }) {
    EXPECT_EQ(AssignOption(c.line).result, c.result) << c.line;
  }
  EXPECT_EQ(OptionValue("sensorrange"), 150);
  // The rejected `$10` must leave the old value alone, here the built-in 75.
  EXPECT_EQ(OptionValue("recyclerate"), 75);
  EXPECT_EQ(OptionValue("starbasecost", 11), 900);

  // Standard options live in a host table that exists without the PHost stores, so recyclerate can
  // still be stored after the release while PHost and combat options can't.
  ReleasePHostStores();
  for (const char* line : {"terraformrate=3", "buildqueue=pal", "bayrechargerate=3"}) {
    EXPECT_EQ(AssignOption(line).result, kAssignNoStore) << line;
  }
  EXPECT_EQ(AssignOption("recyclerate=50").result, kAssignStored);
  EXPECT_EQ(OptionValue("recyclerate"), 50);
}

TEST_F(HostConfig, EveryOptionFitsItsStore) {
  // A value stored at any slot of the table stays inside its store.
  AllocatePHostStores();
  for (size_t i = 0; i < kOptionCount; ++i) {
    const OptionTableEntry& e = kOptionTable[i];
    // The value 1 suits numbers, costs, switches and texts alike, so one line form serves the
    // whole table, and a slot that doesn't fit its store shows up as another result.
    EXPECT_EQ(AssignOption(std::string(e.name) + "=1").result, kAssignStored) << e.name;
  }
}

TEST_F(HostConfig, ValuesFromLines) {
  // Names match without regard to case or blanks, so `Sensor Range` sets sensorrange. The 70
  // filler lines keep the short-file warning away, which lets the test demand empty output.
  Config(Filler(70) +
         "Sensor Range = 200 # comment\n"
         "GameName = My Game #1\n"
         "GroundKillFactor = 1,30\n"
         "FireOnAttackFighters = Yes,No\n"
         "AllowAlchemy = On\n"
         "AllowWebMines = Enabled\n"
         "RecycleRate = $10\n"
         "GroundDefenseFactor = 1,$10\n"
         "StarbaseCost = T402 D120 M340 $900\n"
         "ShipFighterCost = 3TDM, 5$\n"
         "WraparoundRectangle = 1000, 1000, 3000, 3000\n"
         "BuildQueue = PAL-extra\n"
         "MaxPlanetaryIncome = 100000\n"
         "StandoffDistance = 70000, 1\n"
         "RaceTaxRate = 50\n"
         "CPEnableRumor = No\n"
         "ExperienceLevelNames = \tRecruit, Elite \t\n");
  EXPECT_EQ(Read(), "");
  ASSERT_TRUE(PHostConfigPresent());
  EXPECT_EQ(ships.hostType, kHostPHost);

  struct Case {
    const char* option;
    int player;
    int32_t value;
  };
  // A list shorter than the number of players goes on with its last value: `1,30` gives player 1 a
  // 1 and players 2 to 11 a 30. In `1,$10` the second item reads as hexadecimal 16, while a lone
  // `$10` for RecycleRate is rejected and leaves 75. The values 100000 and 70000 show that these
  // two options are held in more than 16 bits.
  for (const Case& c : std::vector<Case>{
           {"sensorrange", 1, 200},
           {"darksenserange", 1, 200},  // filled in from sensorrange
           {"minescanrange", 1, 200},   // likewise
           {"groundkillfactor", 1, 1},
           {"groundkillfactor", 2, 30},
           {"groundkillfactor", 11, 30},
           {"fireonattackfighters", 1, 1},
           {"fireonattackfighters", 2, 0},
           {"fireonattackfighters", 11, 0},
           {"allowalchemy", 1, 0},
           {"allowwebmines", 1, 1},
           {"recyclerate", 1, 75},  // rejected
           {"grounddefensefactor", 1, 1},
           {"grounddefensefactor", 2, 16},
           {"grounddefensefactor", 11, 16},
           {"starbasecost", 7, 900},
           {"shipfightercost", 1, 0},
           {"shipfightercost", 2, 5},
           {"shipfightercost", 11, 5},
           {"wraparoundrectangle", 4, 3000},
           {"wraparoundrectangle", 5, 3000},
           {"wraparoundrectangle", 11, 3000},
           {"maxplanetaryincome", 1, 100000},
           {"standoffdistance", 1, 70000},
           {"standoffdistance", 2, 1},
           {"colonisttaxrate", 3, 50},
           {"nativetaxrate", 3, 50},  // filled in from colonisttaxrate
           {"allowanonymousmessages", 1, 0},
           {"bayrechargerate", 5, 52},  // default
           {"terraformrate", 1, 2},
       }) {
    EXPECT_EQ(OptionValue(c.option, c.player), c.value) << c.option << " " << c.player;
  }
  // Tritanium, duranium, molybdenum of the cost lists.
  uint8_t* starbase = config.phostConfig + 1098;
  // A cost takes ten bytes per player: money, the three minerals, then supplies, two bytes each.
  // Player 11 therefore starts at 10 * 10, tritanium is at +2, and supplies at +8 stay 0 because
  // the line doesn't name them.
  EXPECT_EQ(ReadI16(starbase + 10 * 10 + 2), 402);
  EXPECT_EQ(ReadI16(starbase + 10 * 10 + 8), 0);
  uint8_t* fighters = config.phostConfig + 1318;
  // `3TDM` spreads one number over all three minerals of player 1, whose money stays 0; the `5$`
  // applies from player 2 on.
  EXPECT_EQ(ReadI16(fighters + 2), 3);
  EXPECT_EQ(ReadI16(fighters + 4), 3);
  EXPECT_EQ(ReadI16(fighters + 6), 3);
  EXPECT_EQ(OptionText("gamename"), "My Game");
  // The build queue holds five characters, so the rest of `PAL-extra` is dropped.
  EXPECT_EQ(OptionText("buildqueue"), "PAL-e");
  // Spaces are trimmed from the ends of a text but tabs are not. A tab at the end also shields the
  // space before it, whereas `My Game` loses the space left in front of its comment.
  EXPECT_EQ(OptionText("experiencelevelnames"), "\tRecruit, Elite \t");
  EXPECT_FALSE(UsesPbpBuildQueue());
}

// Checks which sections of the two files are read, and that headers match regardless of case and
// of a blank after the percent sign.
TEST_F(HostConfig, Sections) {
  struct Case {
    std::string pconfig, shiplist;
    int32_t terraformRate;  // 0: no PHost configuration
  };
  const std::string lines = Filler(69) + "TerraformRate = 9\n";
  // Lines of pconfig.src ahead of any header count. An unknown header such as `%foo` switches
  // reading off until a PHost or FLAK header switches it on again, so in the third case the single
  // line with 8 is the one stored.
  for (const Case& c : std::vector<Case>{
           {lines, "", 9},
           {"%foo\n" + lines, "", 0},
           {"%foo\n" + lines + "% PHost\nTerraformRate = 8\n", "", 8},
           {"%FLAK\n" + lines, "", 9},
           // shiplist.txt is read only inside its PHost and FLAK sections.
           {"", lines, 0},
           {"", "%hullfunc\n" + lines, 0},
           {"", "% PHost\n" + lines, 9},
           {"", "%flak\n" + lines, 9},
           {"", "%phost\n" + lines + "%hullfunc\nTerraformRate = 4\n", 9},
           // Both files add to one configuration; shiplist.txt comes last.
           {lines, "%phost\nTerraformRate = 5\n", 5},
       }) {
    // Without a fresh start, a case that expects no PHost configuration could see the stores of
    // the case before it.
    Reset();
    Config(c.pconfig);
    game_.Write("shiplist.txt", c.shiplist);
    Read(false);
    // OptionValue has no value for a PHost option when the stores are absent, and the 0 stands for
    // that.
    EXPECT_EQ(OptionValue("terraformrate").value_or(0), c.terraformRate)
        << c.pconfig.substr(0, 8) << " / " << c.shiplist.substr(0, 10);
  }
}

// One configuration file read from memory: which lines count, and the tally.
TEST_F(HostConfig, OneFileFromMemory) {
  struct Case {
    std::string text;
    bool startActive;
    uint16_t lineCount;
    bool phostSeen;
    int32_t terraformRate;  // -1: not set
  };
  // The tally counts stored lines only, so NoSuchOption adds nothing. A standard option such as
  // SensorRange raises the count but doesn't mark the file as PHost; that takes a PHost-only
  // option such as TerraformRate. The `%flak` case also shows that a last line without a newline
  // is still read.
  for (const Case& c : std::vector<Case>{
           {"TerraformRate = 3\nSensorRange = 100\n", true, 2, true, 3},
           {"TerraformRate = 3\n", false, 0, false, -1},
           {"SensorRange = 100\nNoSuchOption = 1\n", true, 1, false, -1},
           {"%hullfunc\nTerraformRate = 3\n%phost\nTerraformRate = 4\n", true, 1, true, 4},
           {"%flak\nTerraformRate = 5", false, 1, true, 5},
           // A Ctrl-Z ends the file.
           {"TerraformRate = 6\n\x1aTerraformRate = 7\n", true, 1, true, 6},
       }) {
    Reset();
    // ReadConfigFile is called without the steps around it, so the test has to provide the stores
    // itself. No defaults are loaded into them.
    AllocatePHostStores();
    ConfigTally tally;
    ByteStream stream(c.text);
    ReadConfigFile(stream, c.startActive, tally);
    EXPECT_EQ(tally.lineCount, c.lineCount) << c.text;
    EXPECT_EQ(tally.phostSeen, c.phostSeen) << c.text;
    // The stores exist here, so an option that wasn't set reads as 0, which is what a case marked
    // -1 expects. If OptionValue found no store, it would give -1 and fail the check.
    EXPECT_EQ(OptionValue("terraformrate").value_or(-1),
              c.terraformRate == -1 ? 0 : c.terraformRate)
        << c.text;
  }
}

TEST_F(HostConfig, ShortConfigurationWarning) {
  const std::string warning =
      "Warning: There seems to be something wrong with your PCONFIG.SRC. I could only "
      "identify 69 lines. Some functions (mainly VCR) may not work reliably.\r\n"
      "Please make sure you're using a correct file.\n";
  // Unknown names and rejected values do not count.
  Config(Filler(68) + "RecycleRate = 50\nNoSuchOption = 1\nRecycleRate = $5\n");
  // The 68 filler lines and `RecycleRate = 50` make 69, one short of the 70 at which the reader
  // stays quiet.
  EXPECT_EQ(Read(), warning);
  EXPECT_EQ(ships.hostType, kHostPHost);
  // The rejected `$5` comes later in the file but doesn't disturb the 50 stored before it.
  EXPECT_EQ(OptionValue("recyclerate"), 50);  // the values are used all the same

  Config(Filler(70));
  EXPECT_EQ(Read(), "");
  Config(Filler(69));
  // One line too few again, but a run that isn't interactive prints no warning.
  EXPECT_EQ(Read(false), "");
}

// A file that sets nothing but standard options is no PHost configuration, even with a `%phost`
// header in it.
TEST_F(HostConfig, StandardOptionsOnly) {
  for (uint8_t before : {kHostPlain, kHostSRace, kHostPHost}) {
    Config("RecycleRate = 40\nGroundKillFactor = 2\n%phost\nSensorRange = 99\n");
    ships.hostType = before;
    // Three lines are far below 70, yet the output is empty, because the short-file warning
    // concerns PHost configurations. No question is asked either, so the waiting key has no
    // effect.
    EXPECT_EQ(Read(true, "y"), "");
    EXPECT_FALSE(PHostConfigPresent());
    // A host type left over as PHost falls back to plain, since no PHost configuration backs it
    // any more; the other two types are kept.
    EXPECT_EQ(ships.hostType, before == kHostPHost ? uint8_t{kHostPlain} : before);
    EXPECT_EQ(OptionValue("recyclerate"), 40);
    EXPECT_EQ(OptionValue("groundkillfactor", 11), 2);
    EXPECT_EQ(OptionValue("sensorrange"), 99);
    EXPECT_TRUE(game_.Exists("pconfig.src"));
  }
}

// With nothing to read, the host type found earlier stays as it was.
TEST_F(HostConfig, NoConfigurationFiles) {
  ships.hostType = kHostSRace;
  EXPECT_EQ(Read(), "");
  EXPECT_FALSE(PHostConfigPresent());
  EXPECT_EQ(ships.hostType, kHostSRace);
}

TEST_F(HostConfig, SRaceFileQuestion) {
  const std::string question =
      "Warning: This directory contains both a PHost configuration file, PCONFIG.SRC, and an "
      "SRace file, FRIDAY.DAT. Those are mutually exclusive. VNT will assume you're using "
      "PHost.\r\nDelete the SRace file? (Y/N) ";
  struct Case {
    bool interactive;
    std::string keys;
    bool deleted;
    std::string answer;
  };
  // Only a typed y or Y deletes the file. Enter, Escape and the end of input all echo N, and a run
  // that isn't interactive deletes nothing even though a y is waiting.
  for (const Case& c : std::vector<Case>{{true, "y", true, "Y\n"},
                                         {true, "Y", true, "Y\n"},
                                         {true, "\n", false, "N\n"},
                                         {true, "n", false, "N\n"},
                                         {true, "\x1b", false, "N\n"},
                                         {true, "", false, "N\n"},
                                         {false, "y", false, ""}}) {
    Reset();
    // Fewer than 70 lines would bring up the short-file warning, which is shown instead of this
    // question.
    Config(Filler(70));
    game_.Write("friday.dat", std::string(22, '\1'));
    game_.Write("race.nm", "names");
    ships.hostType = kHostSRace;
    std::string out = Read(c.interactive, c.keys);
    EXPECT_EQ(out, c.interactive ? question + c.answer : "") << c.keys;
    EXPECT_EQ(!game_.Exists("friday.dat"), c.deleted) << c.keys;
    EXPECT_TRUE(game_.Exists("pconfig.src"));
    EXPECT_TRUE(game_.Exists("race.nm"));
    // The answer decides about the file alone; the host type becomes PHost either way.
    EXPECT_EQ(ships.hostType, kHostPHost) << c.keys;
  }
}

// A yes that the host then refuses is not taken for done: the file stays and the
// user is told.
TEST_F(HostConfig, AFailedDeletionOfTheSRaceFileIsReported) {
  Config(Filler(70));
  game_.Write("friday.dat", std::string(22, '\1'));
  ships.hostType = kHostSRace;
  // Set up before the read and alive until the test ends, so that the reader's attempt to delete
  // friday.dat runs into it.
  const test::InjectedFault fault(platform::FaultKind::kDelete, 1);
  const std::string out = Read(true, "y");
  EXPECT_NE(out.find("Delete the SRace file? (Y/N) Y\nWarning: Can't delete the SRace file, "
                     "FRIDAY.DAT.\n"),
            std::string::npos)
      << out;
  EXPECT_TRUE(game_.Exists("friday.dat"));
  EXPECT_EQ(ships.hostType, kHostPHost);
}

// At most one of the two messages appears. Ten lines trigger the warning, so the y meets no
// question and friday.dat stays.
TEST_F(HostConfig, ShortConfigurationWarningTakesThePlaceOfTheQuestion) {
  Config(Filler(10));
  game_.Write("friday.dat", std::string(22, '\1'));
  ships.hostType = kHostSRace;
  std::string out = Read(true, "y");
  EXPECT_NE(out.find("I could only identify 10 lines."), std::string::npos) << out;
  EXPECT_EQ(out.find("Delete the SRace file?"), std::string::npos) << out;
  EXPECT_TRUE(game_.Exists("friday.dat"));
}

TEST_F(HostConfig, ALongGameDirectoryKeepsItsWholeNames) {
  // Cut to 79 characters, "pconfig.src" would reach the file "pconfig.s", and the
  // SRace file would be looked for under a wrong name.
  std::string dir = game_.MakeDir(std::string(69 - game_.path().size(), 'd'));
  if (dir.back() != '/') dir += '/';
  // With 70 characters of directory, a limit of 79 leaves room for nine more, exactly `pconfig.s`,
  // and `friday.dat` would lose its last letter. At any other length the decoy file would prove
  // nothing, so the test stops here.
  ASSERT_EQ(dir.size(), 70u);
  test::WriteFileBytes(dir + "pconfig.src", Filler(69) + "TerraformRate = 7\n");
  // A decoy with a different value: if the name were cut, terraformrate would come out as 3
  // instead of 7.
  test::WriteFileBytes(dir + "pconfig.s", Filler(69) + "TerraformRate = 3\n");
  test::WriteFileBytes(dir + "friday.dat", std::string(22, '\1'));
  settings.gameDirectory = dir;
  ships.hostType = kHostSRace;
  const std::string out = Read(true, "y");
  EXPECT_NE(out.find("Delete the SRace file?"), std::string::npos) << out;
  EXPECT_EQ(OptionValue("terraformrate"), 7);
  // Exists takes names relative to the scratch directory, so the leading path is cut off first.
  EXPECT_FALSE(game_.Exists(dir.substr(game_.path().size()) + "friday.dat"));
}

// An option missing from the file takes its value from a related one that is present, while a
// value given explicitly is kept.
TEST_F(HostConfig, FillIns) {
  struct Case {
    std::string lines;
    const char* option;
    int player;
    int32_t value;
  };
  // Fill-ins work per player: `150,80` gives player 11 a native tax rate of 80, and `3,4` gives
  // player 2 special mission 4. An alias counts as giving the option, so `CPEnableRumor = Yes`
  // holds against `AllowPlayerMessages = No`.
  for (const Case& c : std::vector<Case>{
           {"SensorRange = 120", "darksenserange", 1, 120},
           {"SensorRange = 120\nDarkSenseRange = 50", "darksenserange", 1, 50},
           {"SensorRange = 120\nMineScanRange = 60", "minescanrange", 1, 60},
           {"AllowMinefields = No", "allowwebmines", 1, 0},
           {"MineDecayRate = 9", "webminedecayrate", 1, 9},
           {"MaximumMinefieldRadius = 200", "maximumwebminefieldradius", 1, 200},
           {"MaximumMinefieldRadius = 200\nMaximumWebMinefieldRadius = 80",
            "maximumwebminefieldradius", 1, 80},
           {"AllowPlayerMessages = No", "allowanonymousmessages", 1, 0},
           {"AllowPlayerMessages = No\nCPEnableRumor = Yes", "allowanonymousmessages", 1, 1},
           {"ColonistTaxRate = 150,80", "nativetaxrate", 11, 80},
           {"ColonistTaxRate = 150\nNativeTaxRate = 30", "nativetaxrate", 1, 30},
           {"PlayerRace = 3,4", "playerspecialmission", 2, 4},
           // Without the source given the defaults stay.
           {"", "darksenserange", 1, 200},
           {"", "maximumwebminefieldradius", 1, 77},
           {"", "nativetaxrate", 1, 11},
           {"", "allowanonymousmessages", 1, 1},
           // The fill-in copies the value read, not a value given after the reading.
           {"SensorRange = 120\nSensorRange = 130", "minescanrange", 1, 130},
       }) {
    // Options given in an earlier case must not pass as given in this one, or their fill-ins would
    // be skipped.
    Reset();
    Config(Filler(70) + c.lines + "\n");
    Read(false);
    EXPECT_EQ(OptionValue(c.option, c.player), c.value) << c.lines;
  }
}

// When mapping is on, a player gets the true hull row of the race that PlayerRace names; when it
// is off, the row of their own number. Rows are written from 1 here and turned into indexes in the
// check.
TEST_F(HostConfig, TrueHullMapping) {
  struct Case {
    std::string lines;
    std::vector<int> rows;  // the ships.loadedTrueHulls row each player gets
  };
  for (const Case& c : std::vector<Case>{
           {"MapTruehullByPlayerRace = Yes\nPlayerRace = 2,2,3,4,5,6,7,8,9,10,11",
            {2, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
           // Races outside 1..11 take row 11.
           {"MapTruehullByPlayerRace = Yes\nPlayerRace = 0,12,-1,1",
            {11, 11, 11, 1, 1, 1, 1, 1, 1, 1, 1}},
           {"MapTruehullByPlayerRace = No\nPlayerRace = 2,2,3",
            {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
       }) {
    // Clears the result of the case before, so that rows left over from it can't satisfy the
    // check.
    ships.trueHulls = {};
    Config(Filler(70) + c.lines + "\n");
    Read(false);
    for (int p = 1; p <= kPlayerCount; ++p) {
      EXPECT_EQ(ships.trueHulls[p - 1], ships.loadedTrueHulls[c.rows[p - 1] - 1])
          << c.lines << " player " << p;
    }
  }
  // The race map is indexed by player number itself, unlike the hull rows. These values come from
  // the last case, `2,2,3`, so the map is filled even with the mapping switched off, and player 11
  // repeats the final 3.
  EXPECT_EQ(ships.playerRaceMap[1], 2);
  EXPECT_EQ(ships.playerRaceMap[3], 3);
  EXPECT_EQ(ships.playerRaceMap[11], 3);
}

// The stored option itself is lowered: 12 becomes 10, while 10 and 4 pass unchanged.
TEST_F(HostConfig, ExperienceLevelsAreCappedAtTen) {
  for (auto [given, kept] : {std::pair{12, 10}, std::pair{10, 10}, std::pair{4, 4}}) {
    Config(Filler(70) + "NumExperienceLevels = " + std::to_string(given) + "\n");
    Read(false);
    EXPECT_EQ(OptionValue("numexperiencelevels"), kept) << given;
  }
}

TEST_F(HostConfig, MissingOrShortDefaultsResourceGivesZeros) {
  // Size 0 stands for a resource file without the defaults; the other size is one byte short of a
  // full image.
  for (size_t size : {size_t{0}, kPHostConfigSize + kCombatConfigSize - 1}) {
    if (size == 0) {
      resources_.Install({{1, test::ToBytes("other")}});
    } else {
      // The fill bytes aren't zero, so any part of the short image or of its neighbour that
      // reached the stores would show in the checks below. A short image is dropped whole, not
      // used as far as it goes.
      resources_.Install({{kResourcePHostDefaults, Bytes(size, 0xFF)}, {1, Bytes(10, 0xEE)}});
    }
    Config(Filler(70));
    EXPECT_EQ(Read(), "");
    ASSERT_TRUE(PHostConfigPresent());
    EXPECT_EQ(OptionValue("bayrechargerate", 11), 0) << size;
    EXPECT_EQ(OptionValue("maximumwebminefieldradius"), 0) << size;
    EXPECT_EQ(OptionText("buildqueue"), "") << size;
    // The resource file is shared, so a failed lookup must not leave an error status behind for
    // later readers.
    EXPECT_EQ(io.theResources->status, kStreamOk) << size;
  }
}

// Defaults that could not be read are not taken for zeros.
TEST_F(HostConfig, DefaultsThatCannotBeReadAreFatal) {
  Config(Filler(70));
  // Unlike a missing or short resource, a failing read ends the program with code 1.
  const test::InjectedFault fault(platform::FaultKind::kRead, 1);
  auto result = test::ExpectProgramExit([] { ReadHostConfiguration(false); });
  EXPECT_EQ(result.code, 1);
  EXPECT_EQ(result.output, "\rFATAL: Can't read resource file.\n");
}

TEST_F(HostConfig, ExplicitFlagTableMatchesTheOptionTable) {
  // The flag table repeats kind and slot from the option table, and this keeps the two in step.
  // The equals sign is added because FindOption doesn't recognise a bare name.
  for (size_t i = 0; i < kExplicitOptionCount; ++i) {
    const ExplicitOptionEntry& e = kExplicitOptionTable[i];
    auto found = FindOption(std::string(e.name) + "=");
    ASSERT_TRUE(found) << e.name;
    EXPECT_EQ(found->kind, e.kind) << e.name;
    EXPECT_EQ(found->slot, e.slot) << e.name;
  }
  // Both names of an alias pair set the one flag.
  for (const char* line : {"racetaxrate=1", "colonisttaxrate=1"}) {
    // Flags add up over assignments, so they are cleared before each line; the equality then also
    // shows that no second flag was set.
    config.explicitOptions = 0;
    AssignOption(line);
    EXPECT_EQ(config.explicitOptions, kSetColonistTaxRate) << line;
  }
  // This option lives in the PHost stores, so they must exist before it can be assigned.
  AllocatePHostStores();
  config.explicitOptions = 0;
  AssignOption("cpenablerumor=no");
  EXPECT_EQ(config.explicitOptions, kSetAllowAnonymousMessages);
}

}  // namespace
}  // namespace hullcat
