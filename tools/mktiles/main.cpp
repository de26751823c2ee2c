// mktiles: the background tiles of the 256-colour mode, 64 x 64 pixels each.
//
//   mktiles --params TILES.TXT --out DIR
//
// Writes DIR/tile_04500.til (panels) and DIR/tile_04501.til (window frames) and
// DIR/tiles.manifest that lists them (raw). The pixels stay within the grey ramp
// ranges the parameters give, so that every colour base the tiles are drawn with
// keeps them within one ramp of the palette.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "art/parameters.h"
#include "art/picture_codec.h"
#include "art/random.h"
#include "io/resource_catalogue.h"

using namespace hullcat;
using namespace hullcat::art;

namespace {

constexpr int kTileSize = 64;

// Periodic value noise over the tile, so that tiles side by side meet seamlessly.
class TileNoise {
 public:
  TileNoise(Random& random, int cellsX, int cellsY) : cx_(cellsX), cy_(cellsY) {
    for (int i = 0; i < cx_ * cy_; ++i)
      v_.push_back(random.Uniform(-1, 1));
  }
  float At(float x, float y) const {
    float fx = x * cx_ / kTileSize, fy = y * cy_ / kTileSize;
    int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
    float tx = Smoothstep(0, 1, fx - ix), ty = Smoothstep(0, 1, fy - iy);
    auto v = [&](int a, int b) {
      return v_[((b % cy_ + cy_) % cy_) * cx_ + (a % cx_ + cx_) % cx_];
    };
    float top = v(ix, iy) + (v(ix + 1, iy) - v(ix, iy)) * tx;
    float bottom = v(ix, iy + 1) + (v(ix + 1, iy + 1) - v(ix, iy + 1)) * tx;
    return top + (bottom - top) * ty;
  }

 private:
  int cx_, cy_;
  std::vector<float> v_;
};

// Levels 0..1 become palette indices low..high, with ordered dithering so that the
// few steps of the ramp still give smooth shading.
std::vector<uint8_t> ToIndices(const std::vector<float>& level, int low, int high) {
  static const int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  std::vector<uint8_t> out(level.size());
  for (int y = 0; y < kTileSize; ++y) {
    for (int x = 0; x < kTileSize; ++x) {
      float v = std::clamp(level[size_t(y) * kTileSize + x], 0.0f, 1.0f) * (high - low);
      float threshold = (kBayer[y & 3][x & 3] + 0.5f) / 16.0f;
      int step = static_cast<int>(std::floor(v));
      if (v - step > threshold) ++step;
      out[size_t(y) * kTileSize + x] = static_cast<uint8_t>(std::clamp(low + step, low, high));
    }
  }
  return out;
}

// A panel plate: brushed metal with a soft mottle, a bevel that catches the light at
// the top and left and falls dark at the bottom and right, and a rivet in each
// corner.
std::vector<float> PanelLevels(Random& random) {
  TileNoise mottle(random, 8, 8);
  TileNoise streaks(random, 4, 64);
  std::vector<float> level(kTileSize * kTileSize);
  for (int y = 0; y < kTileSize; ++y) {
    for (int x = 0; x < kTileSize; ++x) {
      // A faint light from the upper left across the plate.
      float sheen = 0.06f * (1 - (x + y) / float(2 * kTileSize));
      float v = 0.47f + sheen + 0.05f * mottle.At(x, y) + 0.1f * streaks.At(x, y);
      if (x == 0 || y == 0)
        v = 0.95f;
      else if (x == kTileSize - 1 || y == kTileSize - 1)
        v = 0.0f;
      else if (x == 1 || y == 1)
        v = std::max(v, 0.75f);
      else if (x == kTileSize - 2 || y == kTileSize - 2)
        v = std::min(v, 0.2f);
      level[size_t(y) * kTileSize + x] = v;
    }
  }
  for (int cy : {5, kTileSize - 7}) {
    for (int cx : {5, kTileSize - 7}) {
      level[size_t(cy) * kTileSize + cx] = 1.0f;
      level[size_t(cy) * kTileSize + cx + 1] = 0.7f;
      level[size_t(cy + 1) * kTileSize + cx] = 0.7f;
      level[size_t(cy + 1) * kTileSize + cx + 1] = 0.1f;
    }
  }
  return level;
}

// A window frame: brushed metal, seamless from side to side, bright along its top
// rows and falling darker towards the bottom of the title bar (its first 22 rows),
// with a groove where the title bar ends.
std::vector<float> FrameLevels(Random& random) {
  TileNoise streaks(random, 4, 32);
  TileNoise mottle(random, 4, 4);
  std::vector<float> level(kTileSize * kTileSize);
  for (int y = 0; y < kTileSize; ++y) {
    for (int x = 0; x < kTileSize; ++x) {
      float bar = y < 22 ? 0.85f - 0.55f * (y / 21.0f) : 0.45f;
      float v = bar + 0.1f * streaks.At(x, y) + 0.06f * mottle.At(x, y);
      if (y == 0) v = 1.0f;
      if (y == 21) v = 0.05f;
      level[size_t(y) * kTileSize + x] = v;
    }
  }
  return level;
}

}  // namespace

int main(int argc, char** argv) {
  std::string paramsPath, out;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--params") == 0) paramsPath = argv[i + 1];
    if (std::strcmp(argv[i], "--out") == 0) out = argv[i + 1];
  }
  if (paramsPath.empty() || out.empty()) {
    std::fprintf(stderr, "usage: mktiles --params TILES.TXT --out DIR\n");
    return 2;
  }
  Parameters params;
  std::string error;
  if (!params.Read(paramsPath, error)) {
    std::fprintf(stderr, "mktiles: %s\n", error.c_str());
    return 1;
  }
  Random random(static_cast<uint64_t>(params.Number("seed", 1)));
  auto panel = ToIndices(PanelLevels(random), static_cast<int>(params.Number("panel_low", 50)),
                         static_cast<int>(params.Number("panel_high", 55)));
  auto frame = ToIndices(FrameLevels(random), static_cast<int>(params.Number("frame_low", 49)),
                         static_cast<int>(params.Number("frame_high", 54)));
  const std::string panelName = "tile_04500.til", frameName = "tile_04501.til";
  if (!tools::WriteWholeFile(out + "/" + panelName, EncodeTile(kTileSize, kTileSize, panel)) ||
      !tools::WriteWholeFile(out + "/" + frameName, EncodeTile(kTileSize, kTileSize, frame))) {
    std::fprintf(stderr, "mktiles: cannot write into %s\n", out.c_str());
    return 1;
  }
  std::ofstream manifest(out + "/tiles.manifest");
  manifest << "# Background tiles made by mktiles\n"
           << kResourcePanelTile << " raw " << panelName << "\n"
           << kResourceFrameTile << " raw " << frameName << "\n";
  return manifest ? 0 : 1;
}
