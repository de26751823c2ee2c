#include "io/data_files.h"

#include <string>

#include "io/fatal_error.h"
#include "io/line_reader.h"
#include "io/resource_cache.h"
#include "io/resource_file.h"
#include "platform/host/dos_files.h"
#include "util/program_settings.h"

namespace hullcat {

Stream* dataStream = nullptr;

FileStream* OpenFileStream(std::string_view name, uint16_t mode) {
  auto* stream = new FileStream(name, mode);
  if (stream->status != kStreamOk) {
    ioStatus = stream->errorInfo;
    delete stream;
    return nullptr;
  }
  return stream;
}

void OpenDataFile(std::string_view name, uint16_t resourceId) {
  CloseDataFile();
  Stream* stream = OpenFileStream(gameDirectory + std::string(name), platform::kOpenReadOnly);
  if (stream == nullptr) {
    stream = OpenFileStream(programDirectory + std::string(name), platform::kOpenReadOnly);
  }
  bool builtInCopy = false;
  if (stream == nullptr && theResources != nullptr && resourceId != 0) {
    if (MemHandle* handle = LoadResource(resourceId)) {
      stream = new MemoryBlockStream(handle);
    } else {
      builtInCopy = theResources->Select(resourceId) && theResources->GetSize() >= 0 &&
                    theResources->GetSize() <= kMaxResourceSize;
    }
  }
  dataStream = stream;
  if (stream != nullptr || resourceId == 0) return;
  // A built-in copy that is there but could not be unpacked lacked the memory.
  if (builtInCopy) FatalError("Out of memory");
  FatalError("Can't open file " + std::string(name));
}

void CloseDataFile() {
  delete dataStream;
  dataStream = nullptr;
}

}  // namespace hullcat
