/*
 * Keeps the windows as a list linked through their below pointers, with ui.topWindow as its head.
 * Opening or closing first settles a pending lazy close, whose pass window is the top one while
 * ui.deferredClose is set. Repainting walks down the list with a narrowing clip and draws on the
 * way back, so upper windows are painted over lower ones.
 */
#include "ui/window_stack.h"

#include "graphics/draw_state.h"
#include "graphics/pen_guard.h"
#include "graphics/viewport.h"
#include "ui/input_state.h"
#include "ui/pass_window.h"
#include "ui/ui_state.h"

namespace hullcat {

namespace {

// Ends a pending lazy close: without repaint when `coverer` covers the pass
// window's whole rectangle, else with it.
void ClosePendingDeferred(const View* coverer) {
  if (!ui.deferredClose) return;
  // Cleared before CloseWindow, which would otherwise come back here for the same pass window.
  ui.deferredClose = false;
  const bool covered =
      coverer != nullptr && ui.topWindow != nullptr && Covers(coverer, ui.topWindow);
  CloseWindow(covered ? 0 : cwRepaint);
}

}  // namespace

void OpenWindow(Window* window, bool draw) {
  if (window == nullptr) return;
  // Must come before the new window is linked in, since CloseWindow takes whatever is on top.
  ClosePendingDeferred(window);
  window->below = ui.topWindow;
  ui.topWindow = window;
  window->SetState(sfVisible, true);
  if (draw) DrawView(window);
  ForceMouseEvent();
  ResetInputState();
}

void CloseWindow(uint16_t flags) {
  // The window really meant lies just under the pass window. If it covers the pass window's
  // rectangle, that one goes without a repaint, because closing the larger window can repaint the
  // whole area.
  if (ui.deferredClose)
    ClosePendingDeferred(ui.topWindow != nullptr ? ui.topWindow->below : nullptr);
  if (ui.topWindow == nullptr) {
    ResetInputState();
    return;
  }
  Window* const window = ui.topWindow;
  ui.topWindow = window->below;
  window->below = nullptr;
  window->SetState(sfVisible, false);
  if ((flags & cwRepaint) != 0 && ui.topWindow != nullptr) {
    SetClip(window->left, window->top, window->right, window->bottom);
    HidePointer();
    RepaintStack(ui.topWindow);
    ResetClip();
  }
  // Deleted last, as the clip above is taken from its rectangle.
  if ((flags & cwKeep) == 0) delete window;
  ForceMouseEvent();
  ResetInputState();
}

void CloseWindowDeferred() {
  if (ui.deferredClose)
    ClosePendingDeferred(ui.topWindow != nullptr ? ui.topWindow->below : nullptr);
  if (ui.topWindow == nullptr) return;
  Window* const old = ui.topWindow;
  auto* pass = new PassWindow(old->left, old->top, old->right, old->bottom, 0);
  // Without cwRepaint the old image stays on the screen, and cwKeep leaves the rectangle readable
  // until the delete at the end.
  CloseWindow(cwKeep);
  if (pass != nullptr) {
    OpenWindow(pass, false);
    // Set only after OpenWindow, which would otherwise settle this close at once.
    ui.deferredClose = true;
  } else if (ui.topWindow != nullptr) {
    // No memory for the stand-in: close the plain way.
    SetClip(old->left, old->top, old->right, old->bottom);
    HidePointer();
    RepaintStack(ui.topWindow);
    ResetClip();
  }
  delete old;
}

void FlushDeferredClose() {
  if (!ui.deferredClose) return;
  ui.deferredClose = false;
  CloseWindow(cwRepaint);
}

void RepaintStack(Window* window) {
  if (window == nullptr) return;
  const PenGuard keep;
  pen.clipText = true;
  if (window->below != nullptr &&
      !(window->left <= pen.clipLeft && window->top <= pen.clipTop &&
        window->right >= pen.clipRight && window->bottom >= pen.clipBottom)) {
    // The windows below repaint what this one leaves uncovered of the clip.
    const PenGuard keepClip;
    // The clip stays one rectangle, so it shrinks only when the window spans it fully in one
    // direction and reaches an edge in the other. With clip rows 0 to 50 and a full-width window
    // on rows 0 to 20, clipTop becomes 21. Otherwise the lower windows draw the whole clip and
    // this one paints over them.
    if (window->left <= pen.clipLeft && window->right >= pen.clipRight) {
      if (window->top <= pen.clipTop) {
        pen.clipTop = static_cast<int16_t>(window->bottom + 1);
      } else if (window->bottom >= pen.clipBottom) {
        pen.clipBottom = static_cast<int16_t>(window->top - 1);
      }
    } else if (window->top <= pen.clipTop && window->bottom >= pen.clipBottom) {
      if (window->left <= pen.clipLeft) {
        pen.clipLeft = static_cast<int16_t>(window->right + 1);
      } else if (window->right >= pen.clipRight) {
        pen.clipRight = static_cast<int16_t>(window->left - 1);
      }
    }
    RepaintStack(window->below);
  }
  DrawView(window);
}

void RepaintBeneath(Window* window) {
  if (window == nullptr) return;
  HidePointer();
  Viewport saved;
  SaveViewport(saved);
  SetClip(window->left, window->top, window->right, window->bottom);
  RepaintStack(window->below);
  RestoreViewport(saved);
  DrawView(window);
}

int WindowCount() {
  int count = 0;
  for (Window* w = ui.topWindow; w != nullptr; w = w->below)
    ++count;
  return count;
}

void CloseAllWindows() {
  FlushDeferredClose();
  while (ui.topWindow != nullptr)
    CloseWindow(0);
  HidePointer();
}

}  // namespace hullcat
