/*
 * Runs events from the raw reader past the top window until one is left that the caller asked for.
 * An event taken in either pass starts the loop again, so the caller never sees it.
 */
#include "ui/get_event.h"

#include "devices/keyboard.h"
#include "graphics/display_settings.h"
#include "graphics/draw_state.h"
#include "graphics/palette.h"
#include "ui/event_queue.h"
#include "ui/input_state.h"
#include "ui/raw_reader.h"
#include "ui/ui_state.h"
#include "ui/window_stack.h"

namespace hullcat {

namespace {

// Draws the whole screen again from the window stack; with Shift held the display
// mode and then the palette are set first.
void RefreshScreen() {
  HidePointer();
  if (ui.topWindow != nullptr) SetCapture(ui.topWindow, nullptr);
  if ((ShiftState() & (kShiftLeft | kShiftRight)) != 0 && drawing.activeDriver != nullptr) {
    drawing.activeDriver->SetMode();
  }
  ApplyPalette();
  RepaintStack(ui.topWindow);
}

}  // namespace

void GetEvent(uint16_t flags, Event& event) {
  FlushDeferredClose();
  for (;;) {
    ShowPointer();
    // With events still queued, the deferred close waits until they have been handed out.
    if (QueuedEventCount() == 0) FlushDeferredClose();
    // Ticks are requested whatever the caller's flags say, so that windows get them; the gfTicks
    // test below keeps them from a caller that did not ask.
    ReadRawEvent(event, static_cast<uint16_t>(flags | gfTicks));
    if (event.kind == evKey && event.code == kbCtrlG && displaySettings.extendedUi) {
      RefreshScreen();
      continue;
    }
    if (ui.topWindow != nullptr) {
      if (ui.topWindow->HandleEvent(event, 0)) continue;
      // Pass 0 may have changed the window stack, so ui.topWindow is read and tested again.
      if (ui.topWindow != nullptr && ui.topWindow->HandleEvent(event, 1)) continue;
    }
    if (event.kind == evCommand) return;
    if ((flags & gfKeys) != 0 && event.kind == evKey) return;
    if ((flags & gfTicks) != 0 && event.kind == evTick) return;
  }
}

}  // namespace hullcat
