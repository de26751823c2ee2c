// Turns a hull's figures into a ship model: heavier hulls are longer and bulkier;
// carriers get flight decks and hangars, warships wings, turrets and launcher pods,
// freighters a spine of containers or tanks, other unarmed hulls modules on a
// spine. The hull's seed picks the shapes and the colour scheme.
#pragma once

#include "art/hull_traits.h"
#include "art/ship_model.h"

namespace hullcat::art {

// How large the ship is drawn: 0 for the lightest hulls, 1 for the heaviest.
float SizeClass(int mass);

ShipModel DesignShip(const HullTraits& hull);

}  // namespace hullcat::art
