// A background tile resource: read, then drawn as the panels and window frames of
// the 256-colour mode draw it.
#include <cstdint>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "graphics/draw_state.h"
#include "graphics/drawing.h"
#include "graphics/frames.h"
#include "graphics/tile_image.h"
#include "io/byte_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hullcat::fuzz::RunInput([&] {
    using namespace hullcat;
    ByteStream stream(std::vector<uint8_t>(data, data + size));
    TileImage* tile = nullptr;
    LoadTileImage(stream, tile);
    if (tile == nullptr) return;
    hullcat::fuzz::Surface surface(true);
    PutImage(10, 10, tile, 0, -1);
    PutImage(630, 470, tile, 3, 0);
    drawing.panelTile = tile;
    drawing.frameTile = tile;
    DrawPanel(0, 0, 639, 479);
    DrawPanel(380, 10, 620, 80);
    DrawWindowFrame(117, 50, 523, 455, "Ship Functions", 97, kClientTiledDark);
    drawing.panelTile = nullptr;
    drawing.frameTile = nullptr;
    FreeTileImage(tile);
  });
  return 0;
}
