// The state of files, streams, resources and memory back to the start of the
// program: no data stream, no resource chain, an empty cache, the default heap size,
// ioStatus 0 and none of the hooks installed by the layers above.
#pragma once

namespace hullcat {

void ResetIoState();

}  // namespace hullcat
