// What a display back end does for the display (display.h): show or hide the
// emulated screen as the adapter changes modes, hand the host's input to the
// keyboard buffer and the mouse state, and put 640 x 480 screen images in front of
// the user.
#pragma once

#include "platform/video/frame.h"
#include "platform/video/video_adapter.h"

namespace hullcat::platform {

class DisplayBackEnd {
 public:
  virtual ~DisplayBackEnd() = default;

  // After every mode change: opens, keeps or closes the window. False when a
  // graphics mode cannot be shown (no window could be opened).
  virtual bool ShowMode(VideoMode mode) = 0;
  // Takes the host's events (or scripted input) since the last call.
  virtual void PumpEvents() = 0;
  // Whether the host needs the picture again though nothing changed (a window
  // exposed or resized); asking clears it.
  virtual bool TakeRedrawRequest() = 0;
  // Shows a 640 x 480 screen image (see ToScreenImage).
  virtual void Present(const Frame& screen) = 0;
};

}  // namespace hullcat::platform
