/*
 * Runs a configuration source through the configuration reader and joins the two filled stores
 * into one image. The stores are reached through the global `config`, so the order matters:
 * allocate, reset, read, copy, release. The report puts the reader's own tally beside a count made
 * here from the same bytes, so a caller can compare the two.
 */
#include "lib/phost_defaults_builder.h"

#include <cstring>
#include <string>

#include "config/config_line.h"
#include "config/config_reader.h"
#include "config/config_state.h"
#include "config/host_stores.h"
#include "io/byte_stream.h"

namespace hullcat::tools {

namespace {

// Lines that assign a value: what is left after normalising, other than a section
// header, holds an '='.
int CountAssignmentLines(const Bytes& source) {
  int count = 0;
  std::string raw;
  auto countLine = [&] {
    std::string line = NormaliseConfigLine(raw);
    if (!line.empty() && line[0] != '%' && line.find('=') != std::string::npos) ++count;
    raw.clear();
  };
  for (uint8_t byte : source) {
    if (byte == '\n') {
      countLine();
    } else if (byte != '\r') {
      raw += static_cast<char>(byte);
    }
  }
  // A last line without a newline is still waiting in `raw`.
  countLine();
  return count;
}

}  // namespace

Bytes BuildPHostDefaults(const Bytes& source, DefaultsReport& report) {
  AllocatePHostStores();
  ResetHostTable();
  ByteStream stream(source);
  ConfigTally tally;
  ReadConfigFile(stream, true, tally);
  report.assignmentLines = CountAssignmentLines(source);
  report.storedLines = tally.lineCount;
  report.phostSeen = tally.phostSeen;

  Bytes image(kPHostConfigSize + kCombatConfigSize);
  // The copies have to be made before ReleasePHostStores gives the stores up.
  std::memcpy(image.data(), config.phostConfig, kPHostConfigSize);
  std::memcpy(image.data() + kPHostConfigSize, config.combatConfig, kCombatConfigSize);
  ReleasePHostStores();
  ResetHostTable();
  return image;
}

}  // namespace hullcat::tools
