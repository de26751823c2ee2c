/*
 * Reduces an image to a few colours in two independent steps. ChoosePalette gathers the pixels
 * into a weighted histogram, seeds the free colours one by one and refines them by k-means around
 * the fixed ones. MapToPalette then gives each pixel the nearest usable entry and passes the error
 * on to neighbours not yet visited.
 */
#include "art/quantize.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace hullcat::art {

namespace {

struct Sample {
  Color color;
  float weight;
};

Color Snap(const Color& c) {
  return {FromDac(ToDac(c.r)), FromDac(ToDac(c.g)), FromDac(ToDac(c.b))};
}

std::vector<Sample> Histogram(const Image& image) {
  std::unordered_map<uint32_t, float> counts;
  for (const Color& p : image.pixels) {
    // Three 6-bit DAC values packed into 18 bits, so pixels that look alike at DAC precision share
    // one sample.
    uint32_t key = (uint32_t(ToDac(p.r)) << 12) | (uint32_t(ToDac(p.g)) << 6) | ToDac(p.b);
    counts[key] += 1;
  }
  std::vector<Sample> samples;
  samples.reserve(counts.size());
  for (auto [key, count] : counts) {
    samples.push_back(
        {{FromDac((key >> 12) & 63), FromDac((key >> 6) & 63), FromDac(key & 63)}, count});
  }
  return samples;
}

// Ties go to the lowest index; an empty list gives index 0 and the largest float as distance.
int Nearest(const Color& c, const std::vector<Color>& colors, float* distance = nullptr) {
  int best = 0;
  float bestD = std::numeric_limits<float>::max();
  for (size_t i = 0; i < colors.size(); ++i) {
    float d = Distance2(c, colors[i]);
    if (d < bestD) {
      bestD = d;
      best = static_cast<int>(i);
    }
  }
  if (distance != nullptr) *distance = bestD;
  return best;
}

}  // namespace

std::vector<Color> ChoosePalette(const Image& image, const std::vector<Color>& fixedColors,
                                 int freeColors) {
  std::vector<Sample> samples = Histogram(image);
  std::vector<Color> centres = fixedColors;
  const size_t firstFree = centres.size();
  // Seeds: each time the colour that the palette so far represents worst, weighted
  // by how often it occurs (square root, so that small bright details count too).
  std::vector<float> nearest(samples.size(), std::numeric_limits<float>::max());
  auto account = [&](const Color& centre) {
    for (size_t i = 0; i < samples.size(); ++i) {
      nearest[i] = std::min(nearest[i], Distance2(samples[i].color, centre));
    }
  };
  for (const Color& c : centres)
    account(c);
  for (int k = 0; k < freeColors && !samples.empty(); ++k) {
    size_t pick = 0;
    float worst = -1;
    for (size_t i = 0; i < samples.size(); ++i) {
      // A colour on 100 pixels weighs ten times one on a single pixel at the same distance.
      // Without any centre yet, the commonest colour is taken.
      float score = centres.empty() ? samples[i].weight : nearest[i] * std::sqrt(samples[i].weight);
      if (score > worst) {
        worst = score;
        pick = i;
      }
    }
    centres.push_back(samples[pick].color);
    account(samples[pick].color);
  }
  // An image without pixels yields no seeds; black entries keep the result at the size the caller
  // asked for.
  while (centres.size() < firstFree + freeColors)
    centres.push_back(Color{});
  std::vector<Color> sums(centres.size());
  std::vector<float> weights(centres.size());
  for (int iteration = 0; iteration < 20; ++iteration) {
    std::fill(sums.begin(), sums.end(), Color{});
    std::fill(weights.begin(), weights.end(), 0.0f);
    for (const Sample& s : samples) {
      int i = Nearest(s.color, centres);
      sums[i] += s.color * s.weight;
      weights[i] += s.weight;
    }
    for (size_t i = firstFree; i < centres.size(); ++i) {
      // Fixed centres collect samples but stay in place, as the loop starts at firstFree. A centre
      // without samples keeps its old colour, which also avoids dividing by zero.
      if (weights[i] > 0) centres[i] = sums[i] * (1.0f / weights[i]);
    }
  }
  std::vector<Color> result;
  for (size_t i = firstFree; i < centres.size(); ++i)
    result.push_back(Snap(centres[i]));
  return result;
}

std::vector<int> MapToPalette(const Image& image, const std::vector<Color>& palette,
                              const std::vector<int>& usable, float ditherStrength) {
  std::vector<Color> choices;
  for (int i : usable)
    choices.push_back(palette[i]);
  std::vector<int> out(image.pixels.size(), 0);
  std::vector<Color> error(image.pixels.size());
  for (int y = 0; y < image.height; ++y) {
    // Rows alternate in direction, so that the error does not drift to one side; spread mirrors dx
    // to match.
    const bool leftToRight = (y % 2) == 0;
    for (int step = 0; step < image.width; ++step) {
      int x = leftToRight ? step : image.width - 1 - step;
      size_t at = size_t(y) * image.width + x;
      // Clamping before the error is taken keeps it from building up where no choice can reach the
      // wanted colour.
      Color want = Clamped(image.pixels[at] + error[at] * ditherStrength);
      int pick = Nearest(want, choices);
      // `pick` counts within `choices`; `usable` turns it back into a palette index. The list must
      // not be empty.
      out[at] = usable[pick];
      Color e = want - choices[pick];
      auto spread = [&](int dx, int dy, float share) {
        int nx = x + (leftToRight ? dx : -dx), ny = y + dy;
        // No test for a negative row is needed, as dy is 0 or 1. Error that would leave the image
        // is dropped.
        if (nx < 0 || nx >= image.width || ny >= image.height) return;
        error[size_t(ny) * image.width + nx] += e * share;
      };
      spread(1, 0, 7 / 16.0f);
      spread(-1, 1, 3 / 16.0f);
      spread(0, 1, 5 / 16.0f);
      spread(1, 1, 1 / 16.0f);
    }
  }
  return out;
}

}  // namespace hullcat::art
