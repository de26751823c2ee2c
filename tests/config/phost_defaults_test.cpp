// The PHost defaults the program ships: their source, read the way a game's
// configuration is read, and resource 510 built from it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "config/config_reader.h"
#include "config/host_stores.h"
#include "io/resource_catalogue.h"
#include "io/resource_file.h"
#include "platform/host/dos_files.h"
#include "shiplist/ship_list.h"
#include "shiplist/shiplist_state.h"
#include "support/resource_fixture.h"
#include "support/test_exit.h"
#include "util/bytes.h"
#include "util/program_settings.h"

namespace hullcat {
namespace {

// Both paths come from macros set by the build, so the test doesn't depend on the directory it is
// started from.
const std::string kDefaultsSource =
    std::string(HULLCAT_SOURCE_DIR) + "/data/config/phost-defaults.src";
const std::string kBuiltResources = std::string(HULLCAT_BUILD_DIR) + "/HULLCAT.RES";

// Lines that set an option: not blank, not a comment, not a section header.
int AssignmentLines(const std::string& text) {
  // Counts independently of the reader, so that its tally has something to be compared with.
  std::istringstream in(text);
  std::string line;
  int count = 0;
  while (std::getline(in, line)) {
    // The carriage return is among the blanks because getline removes just the newline, and an
    // empty line with a DOS ending would otherwise count.
    size_t start = line.find_first_not_of(" \t\r");
    if (start == std::string::npos || line[start] == '#' || line[start] == '%') continue;
    // A line without an equals sign can't set an option, so it is reported here by its text
    // instead of showing up later as an unexplained difference in the counts.
    EXPECT_NE(line.find('='), std::string::npos) << line;
    ++count;
  }
  return count;
}

TEST(PHostDefaults, SourceReadsAsAGameConfiguration) {
  std::string text = test::ReadFileBytes(kDefaultsSource);
  int expected = AssignmentLines(text);
  // Guards against a source that couldn't be read: with no text both counts would be 0 and agree.
  EXPECT_GT(expected, 100);

  // PHost options need their stores before the read; without them the lines would not be stored
  // and the tally would fall short.
  AllocatePHostStores();
  FileStream stream(kDefaultsSource, platform::kOpenReadOnly);
  ASSERT_EQ(stream.status, kStreamOk);
  ConfigTally tally;
  // Reading starts active, so lines ahead of any section header count, as they do in a
  // pconfig.src.
  ReadConfigFile(stream, true, tally);
  // One misspelt name or rejected value in the source makes the tally smaller than the number of
  // assignment lines.
  EXPECT_EQ(tally.lineCount, expected);
  EXPECT_TRUE(tally.phostSeen);
  // Released so that the stores found after the second half are the ones ReadHostConfiguration
  // made.
  ReleasePHostStores();

  // As the pconfig.src of a game: no warning, a PHost configuration.
  test::ResourceState resources;
  test::ScratchDir game;
  game.Write("pconfig.src", text);
  settings.gameDirectory = game.path();
  ships.hostType = kHostPlain;  // no SRace file was read
  // Run interactively because warnings are printed only then; empty output shows that the source
  // has enough lines to count as complete.
  EXPECT_EQ(test::CaptureStdout([] { ReadHostConfiguration(true); }), "");
  EXPECT_TRUE(PHostConfigPresent());
  EXPECT_EQ(ships.hostType, kHostPHost);
  EXPECT_EQ(OptionValue("pbpcostper100kt"), 200);
  // No fixture cleans up here, so the test puts the stores, the host table and the host type back
  // for those that follow.
  ReleasePHostStores();
  ResetHostTable();
  ships.hostType = kHostPlain;
}

// Looks at the image through fixed offsets instead of option names, so a wrong slot in the option
// table shows up as a wrong value here.
TEST(PHostDefaults, BuiltResource) {
  ResourceFile* file = ResourceFile::Open(new FileStream(kBuiltResources, platform::kOpenReadOnly));
  ASSERT_NE(file, nullptr);
  ASSERT_TRUE(file->Select(kResourcePHostDefaults));
  // The offsets below assume the full image, so any other size ends the test before they are used.
  ASSERT_EQ(file->GetSize(), static_cast<int32_t>(kPHostConfigSize + kCombatConfigSize));
  std::vector<uint8_t> image(static_cast<size_t>(file->GetSize()));
  // The count is passed as 16 bits, so this works as long as the image stays below 65536 bytes.
  ReadExact(*file, image.data(), static_cast<uint16_t>(image.size()));
  delete file;
  const uint8_t* phost = image.data();
  const uint8_t* combat = image.data() + kPHostConfigSize;

  struct Case {
    const char* what;
    int32_t value, expected;
  };
  // Per-player values in the PHost part are two bytes apart: playerrace of player 7 is at 76 + 2 *
  // 6 = 88. Combat values repeat once per record, so player 6 is five records in. Costs take ten
  // bytes per player, which puts the money of player 11 at 1098 + 100 and the tritanium two bytes
  // further. The options read with ReadI32 are four bytes wide; 100000 would not fit in two.
  for (const Case& c : std::vector<Case>{
           {"minehitdamagefor100kt", ReadI16(phost + 214), 100},
           {"pbpcostper100kt", ReadI16(phost + 218), 200},
           {"shipclonecostrate player 5", ReadI16(phost + 20 + 2 * 4), 32767},
           {"shipclonecostrate player 11", ReadI16(phost + 20 + 2 * 10), 200},
           {"playerrace player 7", ReadI16(phost + 76 + 2 * 6), 7},
           {"wraparoundrectangle player 11", ReadI16(phost + 52 + 2 * 10), 3000},
           {"allowregisteredfunctions", ReadI16(phost + 0), 1},
           {"roundgravitywells", ReadI16(phost + 212), 0},
           {"starbasecost player 11 money", ReadI16(phost + 1098 + 100), 900},
           {"starbasecost player 11 tritanium", ReadI16(phost + 1098 + 102), 402},
           {"shipfightercost player 1 supplies", ReadI16(phost + 1318 + 8), 5},
           {"maximumwebminefieldradius", ReadI16(phost + 1614), 150},
           {"damagelevelforhyperjumpfail", ReadI16(phost + 1668), 100},
           {"bayrechargerate player 1", ReadI16(combat + 0), 52},
           {"bayrechargerate player 11", ReadI16(combat + 10 * kCombatRecordSize), 52},
           {"torpfiringrange player 6", ReadI32(combat + 5 * kCombatRecordSize + 14), 30000},
           {"beamhitfighterrange player 11", ReadI32(combat + 10 * kCombatRecordSize + 64), 100000},
           {"shieldkillscaling player 11", ReadI16(combat + 10 * kCombatRecordSize + 70), 0},
           // The values corrected against the host's development kit.
           {"unitspertorprate player 1", ReadI16(phost + 124), 100},
           {"unitspertorprate player 9", ReadI16(phost + 124 + 2 * 8), 400},
           {"extrafighterbays player 1", ReadI16(phost + 146), 3},
           {"extrafighterbays player 2", ReadI16(phost + 146 + 2), 0},
           {"palrecyclingper10kt", ReadI16(phost + 916), 4},
           {"emodcrewkillscaling level 1", ReadI16(phost + 984), -5},
           {"emodcrewkillscaling level 4", ReadI16(phost + 984 + 2 * 3), -20},
           {"freefightercost money", ReadI16(phost + 1428), 0},
           {"freefightercost tritanium", ReadI16(phost + 1428 + 2), 3},
           {"freefightercost molybdenum", ReadI16(phost + 1428 + 6), 2},
           {"beamhitbonus player 1", ReadI16(combat + 26), 0},
           {"standoffdistance player 1", ReadI32(combat + 46), 3000},
           {"standoffdistance player 11", ReadI32(combat + 10 * kCombatRecordSize + 46), 3000},
           {"torphitbonus player 1", ReadI16(combat + 54), 0},
       }) {
    EXPECT_EQ(c.value, c.expected) << c.what;
  }
  // The byte at the offset is the length and the characters start one behind it, with no
  // terminator needed.
  auto text = [&](size_t offset) {
    return std::string(reinterpret_cast<const char*>(phost + offset + 1), phost[offset]);
  };
  EXPECT_EQ(text(kBuildQueueOffset), "PAL");
  EXPECT_EQ(text(kGameNameOffset), "PHost Game");
  // The level names are one text, commas included, and are not split when stored.
  EXPECT_EQ(text(kLevelNamesOffset), "Recruit,Soldier,Experienced,Elite,Ultra Elite");
}

}  // namespace
}  // namespace hullcat
