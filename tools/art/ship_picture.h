// A hull's picture in both of its forms: the ship rendered over a starfield, then
// reduced to the 16-colour form (the UI colours and five of its own) and to the
// 256-colour form (64 colours of its own).
#pragma once

#include "art/hull_traits.h"
#include "art/image.h"
#include "art/picture_codec.h"

namespace hullcat::art {

// The inside of the picture frames on the screens.
constexpr int kShipPictureWidth = 105;
constexpr int kShipPictureHeight = 93;

struct ShipPictures {
  Image rendered;  // before colour reduction
  Bytes form16;    // the resource bytes of each form
  Bytes form256;
};

ShipPictures MakeShipPictures(const HullTraits& hull);

// The same ship on no background, for the program's icon: each pixel's colour
// premultiplied by its coverage, and the coverage. The ship is rendered over black
// and over white; what the background adds is what the ship leaves uncovered. The
// engine plumes, which only add light, cover as far as they are bright.
struct ShipCutout {
  Image premultiplied;
  Mask alpha;
};
ShipCutout MakeShipCutout(const HullTraits& hull);

}  // namespace hullcat::art
