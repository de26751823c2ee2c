/*
 * Defines the shared io state and returns it, the heap settings and the hooks to their start-up
 * values.
 */
#include "io/io_state.h"

#include "io/data_files.h"
#include "io/fatal_error.h"
#include "io/memory.h"
#include "io/memory_guard.h"
#include "io/resource_cache.h"
#include "io/resource_file.h"

namespace hullcat {

IoState io;

void ResetIoState() {
  CloseDataFile();
  delete io.theResources;
  // Locked blocks go too.
  ReleaseHandles();
  io = {};
  SetHeapLimit(kDefaultHeapLimit);
  SetMemoryRelief(nullptr);
  SetOutOfMemoryReport(nullptr);
  SetFatalLeaveGraphics(nullptr);
  SetFatalDropMouse(nullptr);
}

}  // namespace hullcat
