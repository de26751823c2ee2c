// Rendering a ship model over a picture: the parts become a height field at several
// samples per pixel, lit from the upper left with shadows, specular highlights and
// the glow of lit materials, then averaged down over the background; engine plumes
// are added last.
#pragma once

#include "art/image.h"
#include "art/ship_model.h"

namespace hullcat::art {

struct ShipPlacement {
  float tailX = 0;    // picture column of the point u = 0, v = 0
  float centreY = 0;  // picture row of that point
  float scale = 1;    // picture pixels per model unit
  float angle = 0;    // radians the nose points above the horizontal
  int supersample = 4;
};

void RenderShip(const ShipModel& model, Image& target, const ShipPlacement& placement);

}  // namespace hullcat::art
