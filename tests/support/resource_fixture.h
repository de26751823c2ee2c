// Resource files made in a test: written to a scratch directory and opened as the
// program's chain. Everything the program keeps about them is released at the end.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "io/resource_file.h"
#include "lib/resource_packer.h"
#include "support/scratch_dir.h"

namespace hullcat::test {

using tools::Bytes;

Bytes ToBytes(const std::string& s);

// Opens a resource file holding `resources` (written to `dir` under `name`).
ResourceFile* OpenTestResources(const ScratchDir& dir, const std::string& name,
                                const std::map<uint16_t, Bytes>& resources);

// Makes the chain of the given files io.theResources (first = head) and clears the
// program's resource state, data stream, heap limit and directories afterwards.
class ResourceState {
 public:
  ResourceState();
  ~ResourceState();
  ResourceState(const ResourceState&) = delete;
  ResourceState& operator=(const ResourceState&) = delete;

  // Installs a resource file with these resources as the whole chain.
  void Install(const std::map<uint16_t, Bytes>& resources);
  const ScratchDir& dir() const { return dir_; }

 private:
  ScratchDir dir_;
  int files_ = 0;
};

}  // namespace hullcat::test
