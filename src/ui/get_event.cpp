#include "ui/get_event.h"

#include "devices/keyboard.h"
#include "graphics/display_settings.h"
#include "graphics/draw_state.h"
#include "graphics/palette.h"
#include "ui/event_queue.h"
#include "ui/input_state.h"
#include "ui/raw_reader.h"
#include "ui/window_stack.h"

namespace hullcat {

namespace {

// Draws the whole screen again from the window stack; with Shift held the display
// mode and then the palette are set first.
void RefreshScreen() {
  HidePointer();
  if (topWindow != nullptr) SetCapture(topWindow, nullptr);
  if ((ShiftState() & (kShiftLeft | kShiftRight)) != 0 && activeDriver != nullptr) {
    activeDriver->SetMode();
  }
  ApplyPalette();
  RepaintStack(topWindow);
}

}  // namespace

void GetEvent(uint16_t flags, Event& event) {
  FlushDeferredClose();
  for (;;) {
    ShowPointer();
    if (QueuedEventCount() == 0) FlushDeferredClose();
    ReadRawEvent(event, static_cast<uint16_t>(flags | gfTicks));
    if (event.kind == evKey && event.code == kbCtrlG && extendedUi) {
      RefreshScreen();
      continue;
    }
    if (topWindow != nullptr) {
      if (topWindow->HandleEvent(event, 0)) continue;
      if (topWindow != nullptr && topWindow->HandleEvent(event, 1)) continue;
    }
    if (event.kind == evCommand) return;
    if ((flags & gfKeys) != 0 && event.kind == evKey) return;
    if ((flags & gfTicks) != 0 && event.kind == evTick) return;
  }
}

}  // namespace hullcat
