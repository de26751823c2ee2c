// Tile resources: a 16-bit value that is not read, the width and the height
// (16-bit each), then width x height palette indices. In memory a tile is a
// TileImage (width, height, pixels).
#pragma once

#include <cstdint>

#include "graphics/draw_state.h"
#include "io/stream.h"

namespace hullcat {

constexpr int kTileHeaderBytes = 6;
constexpr int kTileImageHeaderBytes = 4;  // width and height in front of the pixels
// The largest block a tile may take.
constexpr uint32_t kMaxTileImageBytes = 65520;

// Reads a tile from the stream's current position. `image` is nullptr afterwards
// when the tile is empty, when it is too large for one block or for the free
// memory (the stream is then positioned past its pixels), or when its pixels reach
// past the end of the stream.
void LoadTileImage(Stream& stream, TileImage*& image);

// Releases the tile; `image` is nullptr afterwards.
void FreeTileImage(TileImage*& image);

// The background tiles of the 256-colour mode: resources 4500 (panels) and 4501
// (window frames) into drawing.panelTile and drawing.frameTile. Nothing happens in 16-colour mode
// or for a tile the resource files do not have.
void LoadBackgroundTiles();
void FreeBackgroundTiles();

}  // namespace hullcat
