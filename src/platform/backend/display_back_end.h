// What a display back end does for the display (display.h): show or hide the
// emulated screen as the adapter changes modes, hand the host's input to the
// keyboard buffer and the mouse state, and put the 640 x 480 screen in front of the
// user.
#pragma once

#include <cstdint>

#include "platform/backend/display_geometry.h"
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
  // Sleeps until the host has an event for the program, at most `timeoutUs`
  // microseconds, and takes the events that arrived.
  virtual void WaitForEvents(uint32_t timeoutUs) = 0;
  // Whether the host needs the picture again though nothing changed (a window
  // exposed or resized); asking clears it.
  virtual bool TakeRedrawRequest() = 0;
  // Shows the screen: 640 x 480 pixels of 0x00RRGGBB, rows of 640 (see
  // screen_converter.h).
  virtual void Present(const uint32_t* screen) = 0;
  // How a window scales the screen (HULLCAT_SCALE); set before the first mode.
  // Back ends without a window show the screen at its own size and ignore it.
  virtual void SetScaleMode(ScaleMode) {}
  // The icon of the window: `widthPx` x `heightPx` pixels of red, green, blue and
  // alpha bytes, copied; for the window open now and every one opened later.
  virtual void SetIcon(int /*widthPx*/, int /*heightPx*/, const uint8_t* /*rgba*/) {}
};

}  // namespace hullcat::platform
