#include "shiplist/race_mapping.h"

#include <array>
#include <cstdint>
#include <string>

#include "io/data_files.h"
#include "io/fatal_error.h"
#include "platform/host/dos_files.h"
#include "shiplist/ship_list.h"
#include "shiplist/shiplist_state.h"
#include "util/bytes.h"
#include "util/program_settings.h"

namespace hullcat {

namespace {

constexpr int kRaceEntrySize = 2;
constexpr int kUnmappedPlayer = kPlayerCount + 1;
static_assert(kRaceMappingFileSize == kPlayerCount * kRaceEntrySize);

const char* const kRaceMappingFileName = "friday.dat";

// The 22 bytes of the file, or false when it is missing or too short. A read the
// host failed ends the program: the file is there, and taking it for absent would
// change the race of every player.
bool ReadRaceMappingFile(std::array<uint8_t, kRaceMappingFileSize>& bytes) {
  FileStream* file =
      OpenFileStream(settings.gameDirectory + kRaceMappingFileName, platform::kOpenReadOnly);
  if (file == nullptr) return false;
  bool ok = file->GetSize() >= kRaceMappingFileSize;
  if (ok) {
    ReadExact(*file, bytes.data(), kRaceMappingFileSize);
    ok = file->status == kStreamOk;
  }
  const bool failed = HostFailed(*file);
  delete file;
  if (failed) FatalError(std::string("Can't read file ") + kRaceMappingFileName);
  return ok;
}

}  // namespace

void LoadRaceMapping() {
  ships.playerRaceMap[kUnmappedPlayer] = kUnmappedPlayer;
  std::array<uint8_t, kRaceMappingFileSize> bytes{};
  if (ReadRaceMappingFile(bytes)) {
    for (int p = 1; p <= kPlayerCount; ++p) {
      ships.playerRaceMap[p] = ReadI16(bytes.data() + static_cast<size_t>(p - 1) * kRaceEntrySize);
    }
    ships.hostType = kHostSRace;
  } else {
    for (int p = 1; p <= kPlayerCount; ++p)
      ships.playerRaceMap[p] = static_cast<int16_t>(p);
    ships.hostType = kHostPlain;
  }
}

}  // namespace hullcat
