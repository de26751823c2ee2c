// The emulated machine back to the state the program starts in: no display, text
// mode, the default VESA BIOS, an empty keyboard buffer with no flags and no hook,
// the mouse at rest with no button held, no request to quit, and no exit procedure,
// exit code or error address.
#pragma once

namespace hullcat::platform {

void ResetPlatformState();

}  // namespace hullcat::platform
