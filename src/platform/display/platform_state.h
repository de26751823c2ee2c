// The emulated machine back to the state the program starts in: no display, text
// mode, the default VESA BIOS, an empty keyboard buffer with no flags and no hook,
// the mouse at rest with no button held, and no request to quit.
#pragma once

namespace hullcat::platform {

void ResetPlatformState();

}  // namespace hullcat::platform
