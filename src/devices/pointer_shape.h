// The mouse pointer's picture: 16 x 16 pixels made from two masks of 16 rows each
// (the screen mask, then the pointer mask; bit 15 of a row is its leftmost pixel).
//
//   screen mask  pointer mask  pixel
//        1            0        transparent
//        1            1        colour 1
//        0            1        colour 15
//        0            0        colour 0
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace hullcat {

constexpr int kPointerSize = 16;
constexpr uint8_t kTransparentPointerPixel = 255;

// 32 words: rows 0..15 of the screen mask, then rows 0..15 of the pointer mask.
using PointerShape = std::array<uint16_t, 2 * kPointerSize>;
using PointerPixels = std::array<std::array<uint8_t, kPointerSize>, kPointerSize>;

// The program's arrow; its hot spot is its top left corner (0, 0).
extern const PointerShape kArrowShape;

// The pixels of a shape: a palette index, or kTransparentPointerPixel.
PointerPixels ShapeToPixels(const PointerShape& shape);

}  // namespace hullcat
