// A font resource (the first byte picks the 16- or 256-colour variant and where the
// text goes), loaded and measured, and text with every character drawn with it,
// also across the edges of the screen.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "graphics/bitmap_font.h"
#include "graphics/draw_state.h"
#include "io/byte_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  hullcat::fuzz::RunInput([&] {
    using namespace hullcat;
    const bool colors256 = (data[0] & 1) != 0;
    hullcat::fuzz::Surface surface(colors256);
    BitmapFont* font = NewBitmapFont(colors256);
    ByteStream stream(std::vector<uint8_t>(data + 1, data + size));
    font->Load(stream);
    std::string every;
    for (int c = 0; c < 256; ++c)
      every += static_cast<char>(c);
    font->Width(every);
    font->Height(every);
    pen.drawColor = 15;
    const int shift = data[0] >> 1;
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{shift, 470 - shift},
                               std::pair{-shift - 5, -5}, std::pair{600 + shift, 475}}) {
      font->Draw(x, y, every.substr(static_cast<size_t>(shift)));
      font->Draw(x, y, "Hullcat 1,234");
    }
    delete font;
  });
  return 0;
}
