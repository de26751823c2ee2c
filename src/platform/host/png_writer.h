// Writing pictures as PNG files.
#pragma once

#include <cstdint>
#include <string>

#include "platform/video/frame.h"

namespace hullcat::platform {

// Writes 8-bit RGB pixels (width * height * 3 bytes) as a PNG; false on failure.
bool WriteRgbPng(const std::string& path, int width, int height, const uint8_t* rgb);
// The same with an alpha byte after each pixel's three (0 transparent, 255 opaque).
bool WriteRgbaPng(const std::string& path, int width, int height, const uint8_t* rgba);

// The bytes of a PNG of 8-bit RGB pixels; empty on failure.
std::string EncodeRgbPng(int width, int height, const uint8_t* rgb);

// Writes a frame; false on failure or for an empty frame.
bool WriteFramePng(const std::string& path, const Frame& frame);

}  // namespace hullcat::platform
