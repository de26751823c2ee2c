// The window stack. Only the top window gets events; the windows below are only
// repainted. Closing a window repaints what it covered with the painter's algorithm:
// the windows below are drawn back to front under a clip rectangle that shrinks
// where a window above covers a whole side of it.
//
// The stack does not own its windows: CloseWindow deletes the top window unless
// told to keep it, and a window taken off by hand (a dialog in the caller's own
// storage) is not deleted.
//
// A lazily closed window (CloseWindowDeferred) leaves its image on the screen behind
// an invisible pass window until the program waits for input or opens or closes the
// next window; a following window that covers the old one then replaces it without
// the area being repainted first.
#pragma once

#include <cstdint>

#include "ui/window.h"

namespace hullcat {

// The top window and the lazy close sit in `ui` (ui_state.h).

// CloseWindow flags.
constexpr uint16_t cwRepaint = 1;  // repaint what the window covered
constexpr uint16_t cwKeep = 2;     // do not delete the window

// Puts the window on top, shows its tree and draws it when asked.
void OpenWindow(Window* window, bool draw);
void CloseWindow(uint16_t flags);
void CloseWindowDeferred();
// Ends a pending lazy close (with repaint); the event loop calls it before waiting.
void FlushDeferredClose();
// Repaints the window and as much of the windows below as shows inside the clip.
void RepaintStack(Window* window);
// Repaints what lies under the window's rectangle, then draws the window again
// (for a window about to change its size).
void RepaintBeneath(Window* window);
int WindowCount();

// The end of graphics: a pending lazy close, then every window closed (and deleted),
// then the pointer off.
void CloseAllWindows();

}  // namespace hullcat
