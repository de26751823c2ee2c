// Colours as the art tools compute them: red, green, blue as floats, 0 black to 1
// full DAC intensity.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace hullcat::art {

struct Color {
  float r = 0, g = 0, b = 0;

  Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b}; }
  Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b}; }
  Color operator*(float k) const { return {r * k, g * k, b * k}; }
  Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b}; }
  Color& operator+=(const Color& o) {
    r += o.r;
    g += o.g;
    b += o.b;
    return *this;
  }
};

inline Color Mix(const Color& a, const Color& b, float t) {
  return a + (b - a) * t;
}
inline Color Clamped(const Color& c) {
  return {std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f)};
}
// 8-bit sRGB-style components (0..255) to a colour.
inline Color Rgb8(int r, int g, int b) {
  return {r / 255.0f, g / 255.0f, b / 255.0f};
}

// Perceptual weights for colour distances: green counts most, blue least.
inline float Distance2(const Color& a, const Color& b) {
  float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
  return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}
inline float Luma(const Color& c) {
  return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}

// A 6-bit DAC component, rounded.
inline uint8_t ToDac(float v) {
  return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 63.0f));
}
inline float FromDac(uint8_t v) {
  return v / 63.0f;
}

inline float Smoothstep(float edge0, float edge1, float x) {
  float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

}  // namespace hullcat::art
