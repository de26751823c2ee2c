// The SDL window of the display: titled "Hullcat", opened when a graphics mode is
// set and closed on the return to text mode, showing the 640 x 480 screen at a whole
// multiple of its size with square pixels and black bars around it when the window
// has another shape.
#pragma once

#include <memory>

#include "platform/display/display_back_end.h"

namespace hullcat::platform {

std::unique_ptr<DisplayBackEnd> CreateSdlDisplay();

}  // namespace hullcat::platform
