// A hull picture as plain RGB pixels, with the colours it shows on the screen: for
// pictures outside the program (the web page of an export).
#pragma once

#include <cstdint>
#include <vector>

#include "graphics/picture.h"

namespace hullcat {

struct RgbPicture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;  // width x height x 3 bytes, rows from the top
};

// The picture's pixels in 8-bit RGB. The 256-colour form takes its 64 colours for the
// values 192..255 and the default user-interface colours for 0..15; the 16-colour form
// takes the default user-interface colours with its own five for 10..14. Values of
// neither range are black. False for a picture that does not fit its bytes or has no
// pixels.
bool PictureToRgb(const Picture& picture, RgbPicture& out);

}  // namespace hullcat
