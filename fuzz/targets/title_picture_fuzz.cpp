// title.vn: its blocks decoded, and the file shown into memory as the start-up does
// (palette included) when it decodes to a whole picture.
#include <cstdint>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "graphics/title_picture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hullcat::fuzz::RunInput([&] {
    using namespace hullcat;
    std::vector<uint8_t> image(kTitleImageBytes);
    DecodeTitleBlocks(data, size, image.data(), image.size());
    DecodeTitleBlocks(data, size, image.data(), kTitlePixelBytes / 2);
    hullcat::fuzz::WriteFile("title.vn", data, size);
    std::vector<uint8_t> screen(kTitlePixelBytes);
    ShowTitlePicture(hullcat::fuzz::ScratchDirectory() + "title.vn", screen.data(), false);
  });
  return 0;
}
