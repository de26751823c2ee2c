/*
 * Polls the devices in a fixed order, keyboard, mouse, wheel and timer, and returns at the first
 * thing to report. What was last reported is remembered in `ui`, so that a later call can tell a
 * change from a repeat and pair two releases into a double click.
 */
#include "ui/raw_reader.h"

#include <cstdlib>

#include "devices/keyboard.h"
#include "devices/mouse_driver.h"
#include "ui/event_queue.h"
#include "ui/input_state.h"
#include "ui/memory_stats.h"
#include "ui/ui_state.h"

namespace hullcat {

namespace {

constexpr int16_t kBothButtons = mbLeft | mbRight;

bool IsNear(int16_t a, int16_t b) {
  return std::abs(a - b) < kDoubleClickDistance;
}

}  // namespace

void ReadRawEvent(Event& event, uint16_t flags) {
  if (TakeQueuedEvent(event)) return;
  ShowPointer();
  // The tick is read afresh on each call, so ticks that pass between calls neither make tick
  // events nor shorten the double-click countdown.
  auto lastTick = static_cast<uint8_t>(BiosTicks());
  for (;;) {
    event = Event();
    const uint16_t key = ReadKeyMapped();
    if (key != 0) {
      event.kind = evKey;
      event.code = static_cast<int16_t>(key);
      return;
    }

    uint8_t reported = 0;
    GetMouseState(event.arg, event.code, reported);
    auto buttons = static_cast<int16_t>(reported & mbButtons);

    const int16_t wheel = mouse.wheelDelta;
    if (wheel != 0) {
      mouse.wheelDelta = 0;
      // Wipes the mouse position just read, so the wheel key carries none.
      event = Event();
      event.kind = evKey;
      event.code = wheel < 0 ? kbWheelUp : kbWheelDown;
      return;
    }

    if ((buttons & kBothButtons) == kBothButtons) {
      const uint8_t shift = ShiftState();
      // Ctrl wins over Shift and Shift over Alt when several are held.
      if ((shift & kShiftCtrl) != 0) {
        ShowMemoryStats(event, kStatsCache);
      } else if ((shift & (kShiftLeft | kShiftRight)) != 0) {
        ShowMemoryStats(event, kStatsHeap);
      } else if ((shift & kShiftAlt) != 0) {
        ShowMemoryStats(event, kStatsWindows);
      }
    }

    if (buttons != 0) {
      // Buttons add up until all are released: left, then left and right, then right alone is
      // still reported as both.
      buttons = static_cast<int16_t>(buttons | ui.lastMouseButtons);
    } else if (ui.lastMouseButtons != 0) {
      // A release within the countdown and near the last one completes a double click. The
      // countdown then goes to 0, so a third release starts a new pair instead of making a second
      // double click.
      if (ui.doubleClickCountdown != 0 && IsNear(event.arg, ui.lastReleaseX) &&
          IsNear(event.code, ui.lastReleaseY)) {
        buttons = static_cast<int16_t>(buttons | mbDoubleClick);
        ui.doubleClickCountdown = 0;
      } else {
        ui.doubleClickCountdown = kDoubleClickTicks;
      }
      ui.lastReleaseX = event.arg;
      ui.lastReleaseY = event.code;
    }
    event.extra = buttons;

    if (event.arg != ui.lastMouseX || event.code != ui.lastMouseY ||
        buttons != ui.lastMouseButtons || ui.forceMouseEvent) {
      ui.forceMouseEvent = false;
      ui.lastMouseX = event.arg;
      ui.lastMouseY = event.code;
      // The double-click bit is left out, so the next poll does not take it for a held button.
      ui.lastMouseButtons = static_cast<int16_t>(buttons & ~mbDoubleClick);
      event.kind = evMouse;
      // Without this the plain release after the double click would go unreported, since position
      // and stored buttons no longer differ.
      if ((buttons & mbDoubleClick) != 0) ui.forceMouseEvent = true;
      return;
    }

    const auto tick = static_cast<uint8_t>(BiosTicks());
    // Only inequality counts, so the low byte is enough, even when it wraps from 255 to 0.
    if (tick != lastTick) {
      lastTick = tick;
      if (ui.doubleClickCountdown != 0) --ui.doubleClickCountdown;
      if ((flags & gfTicks) != 0) {
        event.kind = evTick;
        return;
      }
    }
  }
}

}  // namespace hullcat
