// Reading a PNG file (the program's screenshots) back as RGB pixels.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hullcat::test {

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;  // three bytes a pixel, row by row

  // The pixel as 0xRRGGBB.
  uint32_t At(int x, int y) const;
};

// Nothing when the file is missing or no PNG.
std::optional<RgbImage> ReadPng(const std::string& path);

// The same with each pixel's alpha byte after its three (pictures with transparency,
// such as the icon).
struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};
std::optional<RgbaImage> ReadPngRgba(const std::string& path);

}  // namespace hullcat::test
