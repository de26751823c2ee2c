/*
 * Builds resource files from maps of bytes, writes them to a scratch directory and opens them as
 * the program's resource chain. The constructor drops whatever chain is there, each Install
 * replaces the last one, and the destructor resets the I/O state and the two directory settings.
 */
#include "support/resource_fixture.h"

#include "io/io_state.h"

#include "io/data_files.h"
#include "io/memory.h"
#include "io/resource_cache.h"
#include "platform/host/dos_files.h"
#include "util/program_settings.h"

namespace hullcat::test {

Bytes ToBytes(const std::string& s) {
  return Bytes(s.begin(), s.end());
}

ResourceFile* OpenTestResources(const ScratchDir& dir, const std::string& name,
                                const std::map<uint16_t, Bytes>& resources) {
  dir.Write(name, tools::BuildResourceFile(resources));
  return ResourceFile::Open(new FileStream(dir.File(name), platform::kOpenReadOnly));
}

ResourceState::ResourceState() {
  delete io.theResources;
  io.theResources = nullptr;
  ReleaseHandles();
}

ResourceState::~ResourceState() {
  ResetIoState();
  settings.gameDirectory.clear();
  settings.programDirectory.clear();
}

void ResourceState::Install(const std::map<uint16_t, Bytes>& resources) {
  delete io.theResources;
  // The counter gives each install a file name of its own: test0.res, then test1.res.
  io.theResources = OpenTestResources(dir_, "test" + std::to_string(files_++) + ".res", resources);
}

}  // namespace hullcat::test
