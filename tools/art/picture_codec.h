// Writing the program's picture formats: hull pictures in their 16- and 256-colour
// forms, the title file and tile resources.
#pragma once

#include <cstdint>
#include <vector>

#include "art/color.h"
#include "lib/resource_packer.h"

namespace hullcat::art {

using tools::Bytes;

// A 16-colour picture: `pixels` holds width x height values 0..15; `colors` the
// five colours of UI entries 10..14.
Bytes EncodePicture16(int width, int height, const std::vector<Color>& colors,
                      const std::vector<uint8_t>& pixels);

// A 256-colour picture: `pixels` holds width x height palette indices; `colors` the
// 64 colours of DAC entries 192..255.
Bytes EncodePicture256(int width, int height, const std::vector<Color>& colors,
                       const std::vector<uint8_t>& pixels);

// A title file from 64,000 pixels and 256 palette colours: blocks of runs, each with
// the escape byte that is rarest in it, ended by an empty block.
Bytes EncodeTitle(const std::vector<uint8_t>& pixels, const std::vector<Color>& palette);

// A tile resource: an unused 16-bit value, width, height, then the pixels.
Bytes EncodeTile(int width, int height, const std::vector<uint8_t>& pixels);

}  // namespace hullcat::art
