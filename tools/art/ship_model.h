// A ship as the generator describes it: parts with heights, painted details and
// engine exhausts, in ship coordinates. u runs along the ship from the tail (0) to
// the nose (length), v across it from the centre line; every part is mirrored on
// the centre line, so the ship is symmetric. Units are pixels of a hull picture.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "art/color.h"

namespace hullcat::art {

enum class Material : uint8_t {
  kNone,
  kHull,     // the main plating
  kPlating,  // plates of a second shade among the main ones
  kAccent,   // stripes, wing tips, markings
  kDark,     // machinery, engines, trusses
  kDeck,     // flight decks
  kCargo,    // containers (their colour by tint)
  kGlass,    // bridge windows, lit
  kGlow,     // engine nozzles, lit
  kLight,    // running lights and windows, lit
};

struct Part {
  enum class Shape : uint8_t {
    kBody,     // a hull with a width and height profile along u and a rounded section
    kPlate,    // a flat polygon with bevelled edges (wings, decks, fins)
    kCapsule,  // a rounded cylinder along u (nacelles, pods, tanks)
    kDome,     // a round cap (turrets, tanks, sensor domes)
    kBox,      // a box with bevelled edges (containers, towers, machinery)
  };
  Shape shape = Shape::kBox;
  Material material = Material::kHull;
  // Sits on whatever lies below its anchor (its centre) rather than on zero.
  bool stacked = false;
  float height = 1;
  float bevel = 1;
  // Body: profile points along u of half-width and height; exponent 2 gives a round
  // section, larger ones a boxier one.
  std::vector<float> profileU, profileWidth, profileHeight;
  float exponent = 2;
  // Plate: polygon in (u, v) with v >= 0.
  std::vector<std::pair<float, float>> polygon;
  // Capsule: axis (u0, v0)-(u1, v0), radius. Dome: centre (u0, v0), radius.
  // Box: u0..u1 by v0..v1.
  float u0 = 0, u1 = 0, v0 = 0, v1 = 0, radius = 0;
  int tint = 0;
};

// Paint or relief on what the parts built, within a rectangle of (u, |v|).
struct Decal {
  enum class Kind : uint8_t { kPaint, kGroove };
  Kind kind = Kind::kPaint;
  Material material = Material::kAccent;
  float u0 = 0, u1 = 0, v0 = 0, v1 = 0;
  float depth = 0;
  // Only where the surface is of one of these (empty: anywhere on the ship).
  std::vector<Material> onlyOn;
};

// An engine nozzle at (u, ±v) whose plume streams out behind the ship.
struct Exhaust {
  float u = 0, v = 0, radius = 1, length = 6;
};

struct ShipColors {
  Color hull, plating, accent, dark, deck, glass, glow, light;
  std::vector<Color> cargo;
};

struct ShipModel {
  float length = 0;
  float halfSpan = 0;
  ShipColors colors;
  std::vector<Part> parts;
  std::vector<Decal> decals;
  std::vector<Exhaust> exhausts;
  float panelSpacing = 6;
  uint64_t seed = 0;
};

}  // namespace hullcat::art
