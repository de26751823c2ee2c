// The state of files, streams and resources, and the reset of the whole io
// subsystem.
#pragma once

#include <cstdint>

namespace hullcat {

class ResourceFile;
class Stream;

// `io = {}` forgets the streams without closing them; ResetIoState closes them
// first.
struct IoState {
  // Head of the chain of open resource files; nullptr until the start-up opens them.
  ResourceFile* theResources = nullptr;
  // 0: the last operation went well; -1: end of file; other: a DOS error code.
  int16_t ioStatus = 0;
  // The data file stream opened by OpenDataFile; only one is open at a time.
  Stream* dataStream = nullptr;
};

extern IoState io;

// Files, streams, resources and memory back to the start of the program: no data
// stream, no resource chain, an empty cache, the default heap size, ioStatus 0 and
// none of the hooks installed by the layers above.
void ResetIoState();

}  // namespace hullcat
