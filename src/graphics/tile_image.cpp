#include "graphics/tile_image.h"

#include "graphics/draw_state.h"
#include "graphics/graphics_mode.h"
#include "io/io_state.h"
#include "io/memory.h"
#include "io/resource_catalogue.h"
#include "io/resource_file.h"
#include "util/bytes.h"

namespace hullcat {

namespace {

constexpr int kTileWidthOffset = 2;
constexpr int kTileHeightOffset = 4;

void LoadTileResource(uint16_t id, TileImage*& image) {
  if (io.theResources != nullptr && io.theResources->Select(id))
    LoadTileImage(*io.theResources, image);
}

}  // namespace

void LoadTileImage(Stream& stream, TileImage*& image) {
  image = nullptr;
  // A resource stream reads on into whatever follows the resource, so every read
  // is measured against what is left of it first.
  // Both come from the directory of a file that may be damaged: what is left is
  // measured in 64 bits, so that no pair of them can overflow the difference.
  int32_t here = stream.GetPos();
  const int64_t size = stream.GetSize();
  if (here < 0 || size - here < kTileHeaderBytes) return;
  uint8_t header[kTileHeaderBytes];
  ReadExact(stream, header, sizeof header);
  if (stream.status != kStreamOk) return;
  here += kTileHeaderBytes;
  uint16_t width = ReadU16(header + kTileWidthOffset);
  uint16_t height = ReadU16(header + kTileHeightOffset);
  // Computed in 32 bits: a product that wraps in 16 bits would describe more
  // pixels than the block holds.
  uint32_t pixels = static_cast<uint32_t>(width) * height;
  if (pixels == 0 || size - here < static_cast<int64_t>(pixels)) return;
  uint32_t bytes = pixels + kTileImageHeaderBytes;
  auto* block = bytes <= kMaxTileImageBytes && LargestFreeBlock() >= bytes
                    ? static_cast<uint8_t*>(AllocZeroed(bytes))
                    : nullptr;
  if (block == nullptr) {
    stream.Seek(here + static_cast<int32_t>(pixels));
    return;
  }
  WriteU16(block, width);
  WriteU16(block + 2, height);
  ReadExact(stream, block + kTileImageHeaderBytes, static_cast<uint16_t>(pixels));
  if (stream.status != kStreamOk) {
    FreeBlock(block);
    return;
  }
  image = block;
}

void FreeTileImage(TileImage*& image) {
  FreeBlock(image);
  image = nullptr;
}

void LoadBackgroundTiles() {
  if (!Uses256Colors()) return;
  LoadTileResource(kResourcePanelTile, drawing.panelTile);
  LoadTileResource(kResourceFrameTile, drawing.frameTile);
}

void FreeBackgroundTiles() {
  FreeTileImage(drawing.panelTile);
  FreeTileImage(drawing.frameTile);
}

}  // namespace hullcat
