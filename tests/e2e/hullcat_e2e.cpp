/*
 * Runs the built program, or a private copy of it, with both ways passing through Headless to
 * RunProgram, and derives reduced resource files from the build's own.
 */
#include "e2e/hullcat_e2e.h"

#include <map>

#include "lib/resource_packer.h"
#include "util/bytes.h"

namespace hullcat::test {

namespace {

RunOptions Headless(RunOptions options) {
  // emplace leaves an entry the caller has already set, so a test can still choose its own
  // HULLCAT_VIDEO.
  options.env.emplace("HULLCAT_VIDEO", "headless");
  return options;
}

}  // namespace

std::vector<uint8_t> BuildResourcesWithout(const std::set<uint16_t>& leftOut) {
  tools::Bytes file;
  if (!tools::ReadWholeFile(kBuildDir + "/HULLCAT.RES", file) || file.size() < 8) return {};
  uint32_t directory = ReadU32(file.data() + 2);
  uint16_t count = ReadU16(file.data() + 6);
  std::map<uint16_t, tools::Bytes> kept;
  // An entry takes 10 bytes: id, offset, size. With the directory at 8, entry 1 needs a file of 28
  // bytes; the first entry that does not fit ends the loop.
  for (uint32_t i = 0; i < count && directory + 10 * (i + 1) <= file.size(); ++i) {
    const uint8_t* entry = file.data() + directory + 10 * i;
    uint16_t id = ReadU16(entry);
    uint32_t offset = ReadU32(entry + 2), size = ReadU32(entry + 6);
    // Of several entries with one id, the first to pass these checks is kept.
    if (leftOut.count(id) != 0 || kept.count(id) != 0 || offset + size > file.size()) continue;
    kept[id] = tools::Bytes(file.begin() + offset, file.begin() + offset + size);
  }
  return tools::BuildResourceFile(kept);
}

RunResult RunHullcat(const std::vector<std::string>& arguments, RunOptions options) {
  return RunProgram(kHullcatBinary, arguments, Headless(std::move(options)));
}

ProgramCopy::ProgramCopy(const std::vector<std::string>& dataFiles) {
  CopyFile(kHullcatBinary, dir_.File("hullcat"));
  for (const std::string& name : dataFiles)
    CopyFile(kBuildDir + "/" + name, dir_.File(name));
}

RunResult ProgramCopy::Run(const std::vector<std::string>& arguments, RunOptions options) const {
  return RunProgram(binary(), arguments, Headless(std::move(options)));
}

}  // namespace hullcat::test
