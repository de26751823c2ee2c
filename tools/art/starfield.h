// Dark starfields behind the pictures.
#pragma once

#include "art/image.h"
#include "art/random.h"

namespace hullcat::art {

// Scatters stars over the image: mostly faint single points, a few brighter ones
// with a soft halo, some tinted blue or yellow. `density` is stars per pixel.
void DrawStarfield(Image& image, Random& random, float density, float brightness = 1);

// A faint nebula: smooth value noise in two colours, added to the image.
void DrawNebula(Image& image, Random& random, Color inner, Color outer, float strength);

}  // namespace hullcat::art
