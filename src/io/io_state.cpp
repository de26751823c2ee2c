#include "io/io_state.h"

#include "io/data_files.h"
#include "io/fatal_error.h"
#include "io/line_reader.h"
#include "io/memory.h"
#include "io/memory_guard.h"
#include "io/resource_cache.h"
#include "io/resource_file.h"

namespace hullcat {

void ResetIoState() {
  CloseDataFile();
  delete theResources;
  theResources = nullptr;
  ReleaseHandles();
  SetHeapLimit(kDefaultHeapLimit);
  SetMemoryRelief(nullptr);
  ioStatus = 0;
  SetOutOfMemoryReport(nullptr);
  SetFatalLeaveGraphics(nullptr);
  SetFatalDropMouse(nullptr);
}

}  // namespace hullcat
