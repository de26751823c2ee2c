// Running the real program for end-to-end tests.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "support/program_runner.h"
#include "support/scratch_dir.h"

namespace hullcat::test {

// The program as built, with its data beside it.
inline const std::string kHullcatBinary = HULLCAT_BINARY;
inline const std::string kBuildDir = HULLCAT_BUILD_DIR;

// The build's resource file without the resources numbered in `left out`, as the
// bytes of a resource file.
std::vector<uint8_t> BuildResourcesWithout(const std::set<uint16_t>& leftOut);

// Runs the built program headless.
RunResult RunHullcat(const std::vector<std::string>& arguments, RunOptions options = {});

// A program directory of its own: a copy of the binary and of the named data files
// of the build (for example "HULLCAT.RES"), so that tests can add or leave out files
// beside the program.
class ProgramCopy {
 public:
  explicit ProgramCopy(const std::vector<std::string>& dataFiles);
  const ScratchDir& dir() const { return dir_; }
  std::string binary() const { return dir_.File("hullcat"); }
  RunResult Run(const std::vector<std::string>& arguments, RunOptions options = {}) const;

 private:
  ScratchDir dir_;
};

}  // namespace hullcat::test
