#include "graphics/tile_image.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

#include "graphics/draw_state.h"
#include "graphics/graphics_state.h"
#include "io/byte_stream.h"
#include "io/io_state.h"
#include "io/memory.h"
#include "io/resource_file.h"
#include "support/fresh_state.h"
#include "support/resource_fixture.h"
#include "util/bytes.h"

namespace hullcat {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes TileBytes(uint16_t width, uint16_t height, size_t pixels) {
  Bytes b = {0xAB,
             0xCD,
             static_cast<uint8_t>(width),
             static_cast<uint8_t>(width >> 8),
             static_cast<uint8_t>(height),
             static_cast<uint8_t>(height >> 8)};
  for (size_t i = 0; i < pixels; ++i)
    b.push_back(static_cast<uint8_t>(48 + i % 15));
  return b;
}

class TileImageTest : public test::FreshStateTest {};

TEST_F(TileImageTest, LoadsWidthHeightAndPixels) {
  test::ResourceState resources;
  resources.Install({{4500, TileBytes(3, 2, 6)}, {4501, TileBytes(1, 1, 1)}});
  ASSERT_TRUE(io.theResources->Select(4500));
  TileImage* tile = nullptr;
  LoadTileImage(*io.theResources, tile);
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(TileWidth(tile), 3);
  EXPECT_EQ(TileHeight(tile), 2);
  EXPECT_EQ(Bytes(TilePixels(tile), TilePixels(tile) + 6), (Bytes{48, 49, 50, 51, 52, 53}));
  FreeTileImage(tile);
  EXPECT_EQ(tile, nullptr);
}

TEST_F(TileImageTest, DamagedOrOversizedTilesStayNil) {
  struct Case {
    const char* what;
    Bytes resource;
    uint32_t heapLimit;
    int32_t positionAfter;  // -1: not checked
  };
  const std::vector<Case> cases = {
      {"0 x 64", TileBytes(0, 64, 0), kDefaultHeapLimit, -1},
      {"64 x 0", TileBytes(64, 0, 0), kDefaultHeapLimit, -1},
      {"pixels missing at the end", TileBytes(4, 4, 15), kDefaultHeapLimit, -1},
      {"a size that wraps in 16 bits", TileBytes(256, 257, 256), kDefaultHeapLimit, -1},
      {"a header cut short", Bytes{0, 0, 1, 0}, kDefaultHeapLimit, -1},
      {"more than one block", TileBytes(300, 300, 90000), kDefaultHeapLimit, 6 + 90000},
      {"more than the free memory", TileBytes(64, 64, 4096), 1000, 6 + 4096},
  };
  for (const Case& c : cases) {
    test::ResourceState resources;
    // A resource behind the tile: reads running past the tile would find it.
    resources.Install({{4500, c.resource}, {4501, TileBytes(2, 2, 4)}});
    SetHeapLimit(c.heapLimit);
    ASSERT_TRUE(io.theResources->Select(4500));
    TileImage* tile = reinterpret_cast<TileImage*>(&resources);
    LoadTileImage(*io.theResources, tile);
    EXPECT_EQ(tile, nullptr) << c.what;
    if (c.positionAfter >= 0) {
      EXPECT_EQ(io.theResources->GetPos(), c.positionAfter) << c.what;
    }
  }
}

// A directory entry with a negative base and a negative size near the 32-bit
// limit: measuring what is left of the resource must not overflow, and no tile is
// read from outside the resource.
TEST_F(TileImageTest, DirectoryEntryNearTheLimitsGivesNoTile) {
  Bytes file = tools::BuildResourceFile({{4500, TileBytes(2, 2, 4)}});
  const size_t entry = ReadU32(file.data() + 2);
  for (int32_t base : {INT32_MIN + 100, -6, 0}) {
    WriteI32(&file[entry + 2], base);
    WriteI32(&file[entry + 6], INT32_MIN + 100);
    std::unique_ptr<ResourceFile> resources(ResourceFile::Open(new ByteStream(file)));
    ASSERT_NE(resources, nullptr);
    ASSERT_TRUE(resources->Select(4500));
    TileImage* tile = nullptr;
    LoadTileImage(*resources, tile);
    EXPECT_EQ(tile, nullptr) << base;
    FreeTileImage(tile);
  }
}

// A damaged resource earlier in the chain leaves the intact ones readable: a font
// entry of an extra resource file that runs past its end, read through the chain's
// head, must not keep the tiles of the main file from loading.
TEST_F(TileImageTest, AShortReadElsewhereInTheChainLeavesTheTileIntact) {
  test::ResourceState resources;
  resources.Install({{4500, TileBytes(2, 2, 4)}});
  Bytes extra = tools::BuildResourceFile({{3900, Bytes(16, 7)}});
  const size_t entry = ReadU32(extra.data() + 2);
  WriteI32(&extra[entry + 6], 4000);  // the font runs far past the file's end
  ResourceFile* head = ResourceFile::Open(new ByteStream(extra));
  ASSERT_NE(head, nullptr);
  head->Append(io.theResources);
  io.theResources = head;

  ASSERT_TRUE(io.theResources->Select(3900));
  uint8_t font[4000];
  ReadExact(*io.theResources, font, sizeof font);
  EXPECT_NE(io.theResources->status, kStreamOk);

  ASSERT_TRUE(io.theResources->Select(4500));
  EXPECT_EQ(io.theResources->status, kStreamOk);
  TileImage* tile = nullptr;
  LoadTileImage(*io.theResources, tile);
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(TileWidth(tile), 2);
  FreeTileImage(tile);
}

TEST_F(TileImageTest, BackgroundTilesOnlyIn256ColourMode) {
  test::ResourceState resources;
  resources.Install({{4500, TileBytes(64, 64, 4096)}, {4501, TileBytes(64, 64, 4096)}});
  LoadBackgroundTiles();
  EXPECT_EQ(drawing.panelTile, nullptr);
  EXPECT_EQ(drawing.frameTile, nullptr);
  graphics.colors256 = true;
  LoadBackgroundTiles();
  EXPECT_NE(drawing.panelTile, nullptr);
  EXPECT_NE(drawing.frameTile, nullptr);
  FreeBackgroundTiles();
  EXPECT_EQ(drawing.panelTile, nullptr);
  EXPECT_EQ(drawing.frameTile, nullptr);
  // Without the resources the tiles stay empty.
  resources.Install({{4501, TileBytes(0, 64, 0)}});
  LoadBackgroundTiles();
  EXPECT_EQ(drawing.panelTile, nullptr);
  EXPECT_EQ(drawing.frameTile, nullptr);
}

}  // namespace
}  // namespace hullcat
