#include "e2e/hullcat_e2e.h"

namespace hullcat::test {

namespace {

RunOptions Headless(RunOptions options) {
  options.env.emplace("HULLCAT_VIDEO", "headless");
  return options;
}

}  // namespace

RunResult RunHullcat(const std::vector<std::string>& arguments, RunOptions options) {
  return RunProgram(kHullcatBinary, arguments, Headless(std::move(options)));
}

ProgramCopy::ProgramCopy(const std::vector<std::string>& dataFiles) {
  CopyFile(kHullcatBinary, dir_.File("hullcat"));
  for (const std::string& name : dataFiles) CopyFile(kBuildDir + "/" + name, dir_.File(name));
}

RunResult ProgramCopy::Run(const std::vector<std::string>& arguments, RunOptions options) const {
  return RunProgram(binary(), arguments, Headless(std::move(options)));
}

}  // namespace hullcat::test
