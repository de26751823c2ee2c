// The SDL window of the display: titled "Hullcat", opened when a graphics mode is
// set and closed on the return to text mode, at the largest whole multiple of the
// 640 x 480 screen that fits the display and never smaller than the screen. The
// screen fills the window (or the full screen) as far as its 4:3 shape allows,
// scaled sharply or by whole multiples (ScaleMode), with black bars where the
// window has another shape; on a high-density display into the window's pixels.
#pragma once

#include <memory>

#include "platform/backend/display_back_end.h"

namespace hullcat::platform {

std::unique_ptr<DisplayBackEnd> CreateSdlDisplay();

}  // namespace hullcat::platform
