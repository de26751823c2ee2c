#include "io/fatal_error.h"

#include <string>

#include "io/data_files.h"
#include "io/io_state.h"
#include "io/resource_cache.h"
#include "io/resource_file.h"
#include "platform/host/console.h"
#include "platform/host/runtime.h"

namespace hullcat {

namespace {

FatalStep leaveGraphics = nullptr;
FatalStep dropMouse = nullptr;

}  // namespace

void SetFatalLeaveGraphics(FatalStep step) {
  leaveGraphics = step;
}
void SetFatalDropMouse(FatalStep step) {
  dropMouse = step;
}

void FatalError(std::string_view message) {
  if (leaveGraphics != nullptr) leaveGraphics();
  // The open data stream may hold a block of the cache: it goes before the cache.
  CloseDataFile();
  if (io.theResources != nullptr) {
    delete io.theResources;
    io.theResources = nullptr;
  }
  ReleaseHandles();
  if (dropMouse != nullptr) dropMouse();
  std::string line = "\rFATAL: ";
  line += message;
  platform::ConsoleWriteLine(line);
  platform::Halt(kFatalExitCode);
}

}  // namespace hullcat
