#include "config/config_reader.h"

#include <cstring>
#include <string>
#include <string_view>

#include "config/config_dialogs.h"
#include "config/config_line.h"
#include "config/config_state.h"
#include "config/explicit_options.h"
#include "config/host_stores.h"
#include "config/option_assign.h"
#include "config/option_table.h"
#include "io/data_files.h"
#include "io/fatal_error.h"
#include "io/io_state.h"
#include "io/line_reader.h"
#include "io/resource_catalogue.h"
#include "io/resource_file.h"
#include "platform/host/dos_files.h"
#include "shiplist/ship_list.h"
#include "shiplist/shiplist_state.h"
#include "util/bytes.h"
#include "util/program_settings.h"

namespace hullcat {

namespace {

constexpr char kSectionMark = '%';
const char* const kPHostSection = "%phost";
const char* const kFlakSection = "%flak";

const char* const kConfigFileName = "pconfig.src";
const char* const kShipListFileName = "shiplist.txt";
const char* const kSRaceFileName = "friday.dat";

const char* const kWarningTitle = "Warning";
// Line breaks in dialog texts are carriage returns.
const char* const kLineBreak = "\r";

bool IsPHostOnlyKind(uint8_t kind) {
  return kind >= kOptionPHostYesNo && kind <= kLastPHostKind;
}

// A file of the game directory, or nullptr when it does not open.
FileStream* OpenGameFile(const char* name) {
  return OpenFileStream(settings.gameDirectory + name, platform::kOpenReadOnly);
}

// A file that does not open is skipped; one whose read the host failed ends the
// program, since what it set so far is only part of the configuration.
void ReadGameFile(const char* name, bool startActive, ConfigTally& tally) {
  FileStream* stream = OpenGameFile(name);
  if (stream == nullptr) return;
  ReadConfigFile(*stream, startActive, tally);
  const bool failed = HostFailed(*stream);
  delete stream;
  if (failed) FatalError(std::string("Can't read file ") + name);
}

// The defaults of the PHost and combat stores: resource 510 when the resource file
// holds all of it, else all zero (the stores are zero when this is called). Defaults
// whose read the host failed end the program rather than pass for zeros.
void LoadPHostDefaults() {
  constexpr int32_t kDefaultsSize = kPHostConfigSize + kCombatConfigSize;
  if (io.theResources == nullptr || !io.theResources->Select(kResourcePHostDefaults)) return;
  // A short resource would read on into whatever follows it in the file.
  if (io.theResources->GetSize() < kDefaultsSize) return;
  ReadExact(*io.theResources, config.phostConfig, kPHostConfigSize);
  ReadExact(*io.theResources, config.combatConfig, kCombatConfigSize);
  if (HostFailed(*io.theResources)) FatalError("Can't read resource file.");
}

void FillIn(const char* target, uint16_t targetBit, const char* source, uint16_t sourceBit) {
  if (!OptionGiven(sourceBit) || OptionGiven(targetBit)) return;
  auto to = OptionStorage(target);
  auto from = OptionStorage(source);
  if (!to || !from || to->size != from->size) return;
  std::memcpy(to->data, from->data, to->size);
}

void ShowShortConfigWarning(uint16_t lineCount) {
  ShowConfigMessage(
      std::string("There seems to be something wrong with your PCONFIG.SRC. I could only "
                  "identify ") +
          std::to_string(lineCount) + " lines. Some functions (mainly VCR) may not work reliably." +
          kLineBreak + "Please make sure you're using a correct file.",
      kWarningTitle);
}

void OfferSRaceFileDeletion() {
  bool remove =
      AskConfigYesNo(std::string("This directory contains both a PHost configuration file, "
                                 "PCONFIG.SRC, and an SRace file, FRIDAY.DAT. Those are "
                                 "mutually exclusive. VNT will assume you're using PHost.") +
                         kLineBreak + "Delete the SRace file?",
                     kWarningTitle);
  if (!remove) return;
  // Only this one file of the game directory is ever deleted, by its whole name. A
  // deletion the host refuses is said, so that the yes is not taken for done.
  if (DeleteFile(settings.gameDirectory + kSRaceFileName) != platform::kDosOk) {
    ShowConfigMessage("Can't delete the SRace file, FRIDAY.DAT.", kWarningTitle);
  }
}

}  // namespace

void ReadConfigFile(Stream& stream, bool startActive, ConfigTally& tally) {
  LineReader reader;
  LineReader::Start(stream, reader);
  bool active = startActive;
  std::string raw;
  while (io.ioStatus == 0) {
    ReadTextLine(stream, raw, reader);
    std::string line = NormaliseConfigLine(raw);
    if (line.empty()) continue;
    if (line[0] == kSectionMark) {
      active = line == kPHostSection || line == kFlakSection;
      continue;
    }
    if (!active) continue;
    OptionAssignment assignment = AssignOption(line);
    if (assignment.result != kAssignStored) continue;
    if (tally.lineCount < UINT16_MAX) ++tally.lineCount;
    if (IsPHostOnlyKind(assignment.kind)) tally.phostSeen = true;
  }
}

void FinishHostConfiguration() {
  FillIn("darksenserange", kSetDarkSenseRange, "sensorrange", kSetSensorRange);
  FillIn("allowwebmines", kSetAllowWebMines, "allowminefields", kSetAllowMinefields);
  FillIn("webminedecayrate", kSetWebMineDecayRate, "minedecayrate", kSetMineDecayRate);
  FillIn("maximumwebminefieldradius", kSetMaximumWebMinefieldRadius, "maximumminefieldradius",
         kSetMaximumMinefieldRadius);
  FillIn("minescanrange", kSetMineScanRange, "sensorrange", kSetSensorRange);
  FillIn("allowanonymousmessages", kSetAllowAnonymousMessages, "allowplayermessages",
         kSetAllowPlayerMessages);
  FillIn("nativetaxrate", kSetNativeTaxRate, "colonisttaxrate", kSetColonistTaxRate);
  FillIn("playerspecialmission", kSetPlayerSpecialMission, "playerrace", kSetPlayerRace);

  for (int p = 1; p <= kPlayerCount; ++p) {
    ships.playerRaceMap[p] = static_cast<int16_t>(OptionValue("playerrace", p).value_or(p));
  }

  if (OptionValue("maptruehullbyplayerrace").value_or(0) != 0) {
    for (int p = 1; p <= kPlayerCount; ++p) {
      int race = ships.playerRaceMap[p];
      if (race < 1 || race > kPlayerCount) race = kPlayerCount;
      ships.trueHulls[p - 1] = ships.loadedTrueHulls[race - 1];
    }
  } else {
    ships.trueHulls = ships.loadedTrueHulls;
  }

  if (auto levels = OptionStorage("numexperiencelevels")) {
    if (ReadI16(levels->data) > kMaxExperienceLevels) {
      WriteI16(levels->data, kMaxExperienceLevels);
    }
  }
}

void ReadHostConfiguration(bool interactive) {
  AllocatePHostStores();
  config.explicitOptions = 0;
  LoadPHostDefaults();

  ConfigTally tally;
  ReadGameFile(kConfigFileName, true, tally);
  ReadGameFile(kShipListFileName, false, tally);

  if (!tally.phostSeen) {
    ReleasePHostStores();
    if (ships.hostType == kHostPHost) ships.hostType = kHostPlain;
    return;
  }
  if (interactive && tally.lineCount < kExpectedConfigLines) {
    ShowShortConfigWarning(tally.lineCount);
  } else if (interactive && ships.hostType == kHostSRace) {
    OfferSRaceFileDeletion();
  }
  FinishHostConfiguration();
  ships.hostType = kHostPHost;
}

}  // namespace hullcat
