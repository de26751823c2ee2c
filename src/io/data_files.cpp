#include "io/data_files.h"

#include <string>

#include "io/fatal_error.h"
#include "io/io_state.h"
#include "io/line_reader.h"
#include "io/resource_cache.h"
#include "io/resource_file.h"
#include "platform/host/dos_files.h"
#include "util/program_settings.h"

namespace hullcat {

namespace {

// The name io.dataStream was opened by, for the report of a failed read.
std::string dataFileName;

}  // namespace

FileStream* OpenFileStream(std::string_view name, uint16_t mode) {
  auto* stream = new FileStream(name, mode);
  if (stream->status != kStreamOk) {
    io.ioStatus = stream->errorInfo;
    delete stream;
    return nullptr;
  }
  return stream;
}

void OpenDataFile(std::string_view name, uint16_t resourceId) {
  CloseDataFile();
  dataFileName = name;
  Stream* stream =
      OpenFileStream(settings.gameDirectory + std::string(name), platform::kOpenReadOnly);
  if (stream == nullptr) {
    stream = OpenFileStream(settings.programDirectory + std::string(name), platform::kOpenReadOnly);
  }
  ResourceFailure builtInCopy = ResourceFailure::kMissing;
  if (stream == nullptr && io.theResources != nullptr && resourceId != 0) {
    if (MemHandle* handle = LoadResource(resourceId)) {
      stream = new MemoryBlockStream(handle);
    } else {
      builtInCopy = LastResourceFailure();
    }
  }
  io.dataStream = stream;
  if (stream != nullptr || resourceId == 0) return;
  // A built-in copy that is there but could not be had is no missing file.
  if (builtInCopy == ResourceFailure::kNoMemory) FatalError("Out of memory");
  if (builtInCopy == ResourceFailure::kReadError) FatalError("Can't read resource file.");
  FatalError("Can't open file " + std::string(name));
}

void CloseDataFile() {
  delete io.dataStream;
  io.dataStream = nullptr;
}

void FinishDataFile() {
  // The fatal end closes the data stream itself.
  if (io.dataStream != nullptr) CheckFileRead(*io.dataStream, dataFileName);
  CloseDataFile();
}

void CheckFileRead(const Stream& stream, std::string_view name) {
  if (HostFailed(stream)) FatalError("Can't read file " + std::string(name));
}

}  // namespace hullcat
