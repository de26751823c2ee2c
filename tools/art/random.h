// A small deterministic random generator, so that every picture comes out the same
// on every build, and a hash that turns names into seeds.
#pragma once

#include <cstdint>
#include <string>

namespace hullcat::art {

class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}

  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in [0, 1).
  float Unit() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24); }
  float Uniform(float low, float high) { return low + (high - low) * Unit(); }
  // Uniform in [low, high].
  int Int(int low, int high) {
    return low + static_cast<int>(Next() % static_cast<uint64_t>(high - low + 1));
  }
  bool Chance(float p) { return Unit() < p; }

 private:
  uint64_t state_;
};

inline uint64_t HashText(const std::string& text, uint64_t seed = 1469598103934665603ull) {
  uint64_t h = seed;
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

// A value in [-1, 1] fixed by two integers.
inline float HashNoise(int a, int b) {
  Random r(static_cast<uint64_t>(a) * 73856093u ^ static_cast<uint64_t>(b) * 19349663u);
  return r.Uniform(-1, 1);
}

}  // namespace hullcat::art
