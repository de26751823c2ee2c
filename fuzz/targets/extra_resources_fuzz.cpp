// vn-res.cfg beside the program: the list of further resource files, each opened
// and put in front of the chain. The scratch directory holds two small resource
// files (a.res, B.RES) and the main one for the names to find.
#include <cstdint>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "io/io_state.h"
#include "io/resource_file.h"
#include "platform/host/dos_files.h"
#include "shell/startup.h"
#include "util/program_settings.h"

namespace {

// A resource file with one resource of `bytes` under `id`.
std::vector<uint8_t> OneResource(uint16_t id, const std::vector<uint8_t>& bytes) {
  std::vector<uint8_t> file = {'R', 'Z', 8, 0, 0, 0, 1, 0};
  file.insert(file.end(), {static_cast<uint8_t>(id), static_cast<uint8_t>(id >> 8), 18, 0, 0, 0,
                           static_cast<uint8_t>(bytes.size()), 0, 0, 0});
  file.insert(file.end(), bytes.begin(), bytes.end());
  return file;
}

void WriteResourceFiles() {
  static bool written = false;
  if (written) return;
  for (const auto& [name, id] :
       {std::pair{"a.res", 1}, std::pair{"B.RES", 2}, std::pair{"HULLCAT.RES", 3}}) {
    const std::vector<uint8_t> file = OneResource(static_cast<uint16_t>(id), {1, 2, 3});
    hullcat::fuzz::WriteFile(name, file.data(), file.size());
  }
  written = true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hullcat::fuzz::RunInput([&] {
    using namespace hullcat;
    WriteResourceFiles();
    hullcat::fuzz::WriteFile("vn-res.cfg", data, size);
    settings.programDirectory = hullcat::fuzz::ScratchDirectory();
    OpenMainResources();
    LoadExtraResources();
    for (uint16_t id = 0; id <= 4; ++id)
      io.theResources->Select(id);
  });
  return 0;
}
