// What the fuzz targets share: every input starts from the program's start state
// and puts it back afterwards; an end of the program inside a reader (FatalError, a
// run-time error) returns to the target instead of ending the process; what the
// program writes to its console is dropped. Also a memory drawing surface for the
// readers whose data is drawn, and a scratch directory for the readers that open
// files by name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "graphics/surface_driver.h"

namespace hullcat::fuzz {

// Runs `body` from the start state; a halt of the program inside it returns here.
void RunInput(const std::function<void()>& body);

// `count` hulls named "HULL 1", "Hull 2", ... (the odd ones in upper case, so that
// names compare without regard to case), read through the hull file reader, for
// the readers that refer to hulls by number or name.
void LoadNamedHulls(int count);

// A 640 x 480 memory surface made the active engine while it lives, with the clip
// rectangle over all of it.
class Surface {
 public:
  explicit Surface(bool colors256);
  ~Surface();
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

 private:
  std::vector<uint8_t> pixels_;
  std::unique_ptr<SurfaceDriver> driver_;
};

// A directory of the process's own (made on first use, removed at exit), ending in
// "/"; `WriteFile` puts a file of the given bytes into it.
const std::string& ScratchDirectory();
void WriteFile(const std::string& name, const uint8_t* data, size_t size);

}  // namespace hullcat::fuzz
