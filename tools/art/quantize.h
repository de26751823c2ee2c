// Choosing a picture's own colours and mapping its pixels onto a palette.
#pragma once

#include <vector>

#include "art/image.h"

namespace hullcat::art {

// Picks `freeColors` colours that, together with the fixed ones, represent the
// image's pixels best (weighted k-means over the pixels at DAC precision). Pixels
// whose colour is within reach of a fixed colour pull no free colour towards them.
// The colours come back rounded to DAC precision.
std::vector<Color> ChoosePalette(const Image& image, const std::vector<Color>& fixedColors,
                                 int freeColors);

// The palette index of every pixel, with error diffusion of the given strength
// (0 none, 1 full Floyd-Steinberg). Only the palette entries listed in `usable`
// are chosen.
std::vector<int> MapToPalette(const Image& image, const std::vector<Color>& palette,
                              const std::vector<int>& usable, float ditherStrength);

}  // namespace hullcat::art
