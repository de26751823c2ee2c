// The floor of the start-up figure: a process that does only what no start-up can
// do without. It reads every file the program's headless start-up reads (the
// resource file whole, the short names beside the program), converts one frame of
// the 640 x 480 VESA mode for display, and ends.
//
//   hullcat_startup_floor DATA_DIRECTORY
#include <cstdio>
#include <string>
#include <vector>

#include "platform/display/screen_converter.h"
#include "platform/video/vbe_bios.h"
#include "platform/video/video_adapter.h"

namespace {

size_t ReadWhole(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return 0;
  std::vector<char> buffer(1 << 16);
  size_t total = 0;
  for (size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), file)) > 0;)
    total += n;
  std::fclose(file);
  return total;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const std::string data = std::string(argv[1]) + "/";
  size_t bytes = 0;
  for (const char* name : {"HULLCAT.RES", "names.vn"})
    bytes += ReadWhole(data + name);
  hullcat::platform::VbeSetMode(hullcat::platform::kVesaMode640x480, nullptr);
  hullcat::platform::ScreenConverter converter;
  std::vector<uint32_t> screen(hullcat::platform::kScreenPixels);
  converter.Convert(screen.data());
  return bytes > 0 && screen[0] == screen[1] ? 0 : 1;
}
