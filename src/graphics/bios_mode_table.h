// Width and height of the BIOS video modes 0..19, as an engine takes them when it
// sets its mode; other modes give -1 for both.
#pragma once

#include <cstdint>

namespace hullcat {

struct BiosModeSize {
  int16_t width;
  int16_t height;
};

BiosModeSize BiosModeDimensions(uint8_t mode);

}  // namespace hullcat
