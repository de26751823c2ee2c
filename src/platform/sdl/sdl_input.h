// SDL's keyboard and mouse events turned into the keyboard buffer, the keyboard
// flags and the mouse state.
//
// The mouse is reported as motion, like a mouse driver; the motion is the way of the
// host pointer across the screen, its position held to the screen's edges. The
// program's pointer starts in the middle of the screen, as does the position the
// first motion is measured from, so that both go together from the start (and meet
// again at an edge should they part).
#pragma once

#include <SDL.h>

#include "platform/display/display_geometry.h"

namespace hullcat::platform {

class SdlInput {
 public:
  // A new window: the pointer is taken to be in the middle of the screen.
  void Reset();
  // `screen` is where the screen lies in the window, in window coordinates.
  void Handle(const SDL_Event& event, const PixelRect& screen);

 private:
  void MoveTo(const PixelRect& screen, int windowX, int windowY);

  ScreenPoint pointer_{kScreenWidthPx / 2, kScreenHeightPx / 2};
};

}  // namespace hullcat::platform
