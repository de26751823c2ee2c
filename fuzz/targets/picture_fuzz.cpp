// A hull picture resource: its header read for both modes and the picture drawn in
// each, whole and in bands of rows, also across the edges of the screen.
#include <cstdint>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "graphics/picture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hullcat::fuzz::RunInput([&] {
    using namespace hullcat;
    const std::vector<uint8_t> bytes(data, data + size);
    const Picture picture{bytes.data(), bytes.size()};
    for (bool colors256 : {false, true}) {
      PictureLayout layout;
      ParsePicture(picture, colors256, layout);
      hullcat::fuzz::Surface surface(colors256);
      DrawPicture(31, 261, picture, true);
      DrawPicture(600, 450, picture, false);
      DrawPicture(-50, -50, picture, false);
      DrawPictureRows(292, 54, 10, 20, picture, true, 0);
      DrawPictureRows(0, 470, -5, 100, picture, false, 64);
    }
  });
  return 0;
}
