/*
 * Builds a line of counters and shows it as a hint while the mouse buttons stay down. The wait
 * polls keyboard and mouse directly, so no events reach the windows until it ends.
 */
#include "ui/memory_stats.h"

#include "devices/keyboard.h"
#include "devices/mouse_driver.h"
#include "graphics/hint.h"
#include "io/memory.h"
#include "io/resource_cache.h"
#include "platform/host/stack_space.h"
#include "ui/input_state.h"
#include "ui/ui_state.h"
#include "ui/window_stack.h"
#include "util/strings.h"

namespace hullcat {

namespace {

std::string Number(uint32_t value) {
  return std::to_string(value);
}

}  // namespace

std::string MemoryStatsLine(int which) {
  std::string line;
  switch (which) {
    case kStatsCache:
      line = "SWAP: Free: " + Number(SwapFreeBytes()) + "; Resident: " + Number(ResidentBytes()) +
             "; Locked: " + Number(LockedBytes()) + "; Swapped: " + Number(SwappedBytes()) +
             "; Holes: " + Number(SwapHoleBytes());
      break;
    case kStatsHeap:
      // The heap has no holes between its blocks: all of its free space is one block.
      line = "MEM: Free: " + Number(LargestFreeBlock()) +
             "; Available: " + Number(LargestFreeBlock()) +
             "; Stack: " + Number(platform::FreeStackBytes());
      break;
    // Any value other than the two above gives the window count.
    default:
      line = "UI: Windows: " + Number(static_cast<uint32_t>(WindowCount()));
      break;
  }
  return CutString(line, kMaxStatsLineLength);
}

void ShowMemoryStats(const Event& mouse, int which) {
  // No view keeps the capture through the wait, during which it would get no events.
  if (ui.topWindow != nullptr) SetCapture(ui.topWindow, nullptr);
  const std::string line = MemoryStatsLine(which);
  HidePointer();
  // The mouse event carries x in arg and y in code. The pointer is off while the hint is drawn and
  // while it is removed.
  ShowHint(mouse.arg, mouse.code, line);
  ShowPointer();
  for (;;) {
    // The key that ends the wait is used up here and does not become an event.
    if (ReadKeyMapped() != 0) break;
    int16_t x, y;
    uint8_t buttons;
    GetMouseState(x, y, buttons);
    // Goes on while at least one button is down, so letting go of just one of two does not end it.
    if ((buttons & mbButtons) == 0) break;
  }
  HidePointer();
  HideHint(mouse.code);
}

}  // namespace hullcat
