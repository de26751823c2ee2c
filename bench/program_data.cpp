#include "program_data.h"

#include <string>

#include "io/io_state.h"
#include "io/resource_file.h"
#include "io/stream.h"
#include "lib/ship_data_loader.h"
#include "platform/host/clock.h"
#include "platform/host/dos_files.h"
#include "shiplist/ship_list.h"
#include "shiplist/shiplist_state.h"
#include "util/program_settings.h"

namespace hullcat::bench {

namespace {

bool OpenResources() {
  const std::string resources = std::string(HULLCAT_BUILD_DIR) + "/HULLCAT.RES";
  auto* stream = new FileStream(resources, platform::kOpenReadOnly);
  if (stream->status != kStreamOk) {
    delete stream;
    return false;
  }
  io.theResources = ResourceFile::Open(stream);
  if (io.theResources == nullptr) return false;
  settings.programDirectory = std::string(HULLCAT_BUILD_DIR) + "/";
  platform::UseVirtualClock(true);
  return true;
}

}  // namespace

bool OpenProgramData() {
  if (io.theResources == nullptr && !OpenResources()) return false;
  // The readers' benchmarks put hulls of their own in place and free them again;
  // the built-in list is loaded again after them.
  if (ships.hullSpecs != nullptr) return true;
  tools::LoadShipData();
  return true;
}

}  // namespace hullcat::bench
