#include "graphics/tile_image.h"

#include <gtest/gtest.h>

#include <vector>

#include "io/memory.h"
#include "io/resource_file.h"
#include "support/resource_fixture.h"
#include "util/program_settings.h"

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

TEST(TileImage, LoadsWidthHeightAndPixels) {
  test::ResourceState resources;
  resources.Install({{4500, TileBytes(3, 2, 6)}, {4501, TileBytes(1, 1, 1)}});
  ASSERT_TRUE(theResources->Select(4500));
  TileImage* tile = nullptr;
  LoadTileImage(*theResources, tile);
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(TileWidth(tile), 3);
  EXPECT_EQ(TileHeight(tile), 2);
  EXPECT_EQ(Bytes(TilePixels(tile), TilePixels(tile) + 6), (Bytes{48, 49, 50, 51, 52, 53}));
  FreeTileImage(tile);
  EXPECT_EQ(tile, nullptr);
}

TEST(TileImage, DamagedOrOversizedTilesStayNil) {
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
    ASSERT_TRUE(theResources->Select(4500));
    TileImage* tile = reinterpret_cast<TileImage*>(&resources);
    LoadTileImage(*theResources, tile);
    EXPECT_EQ(tile, nullptr) << c.what;
    if (c.positionAfter >= 0) {
      EXPECT_EQ(theResources->GetPos(), c.positionAfter) << c.what;
    }
  }
}

TEST(TileImage, BackgroundTilesOnlyIn256ColourMode) {
  // Start in 16-colour mode with no tiles, whatever an earlier test left.
  optForce256 = false;
  FreeBackgroundTiles();
  test::ResourceState resources;
  resources.Install({{4500, TileBytes(64, 64, 4096)}, {4501, TileBytes(64, 64, 4096)}});
  LoadBackgroundTiles();
  EXPECT_EQ(panelTile, nullptr);
  EXPECT_EQ(frameTile, nullptr);
  optForce256 = true;
  LoadBackgroundTiles();
  EXPECT_NE(panelTile, nullptr);
  EXPECT_NE(frameTile, nullptr);
  FreeBackgroundTiles();
  EXPECT_EQ(panelTile, nullptr);
  EXPECT_EQ(frameTile, nullptr);
  // Without the resources the tiles stay empty.
  resources.Install({{4501, TileBytes(0, 64, 0)}});
  LoadBackgroundTiles();
  EXPECT_EQ(panelTile, nullptr);
  EXPECT_EQ(frameTile, nullptr);
  optForce256 = false;
}

}  // namespace
}  // namespace hullcat
