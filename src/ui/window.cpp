/*
 * Draws the double frame around a window's children and, under wfCloseOnOutsideClick, catches a
 * press outside the rectangle before Group can pass it to a child. Other events go to Group
 * unchanged.
 */
#include "ui/window.h"

#include "graphics/draw_state.h"
#include "graphics/frames.h"
#include "ui/event_queue.h"
#include "ui/input_state.h"

namespace hullcat {

namespace {

constexpr int kInnerFrameInset = 3;
// The strips between the frames show the frame tile at this palette offset, or
// this colour without tiles.
constexpr uint8_t kStripTileBase = 113;
constexpr uint8_t kStripColor = 80;

}  // namespace

Window::Window(int x1, int y1, int x2, int y2, int16_t windowId) : Group(x1, y1, x2, y2, windowId) {
  state |= sfCurrent;
}

void Window::Draw() {
  DrawRaisedFrame(left, top, right, bottom);
  DrawSunkenFrame(left + kInnerFrameInset, top + kInnerFrameInset, right - kInnerFrameInset,
                  bottom - kInnerFrameInset);
  // The offset is meant for the four strips only and is put back to 0 before the children draw.
  pen.pictureColorBase = kStripTileBase;
  // With left at 10 the outer frame stands at 10, the strip fills 11 and 12, and the inner frame
  // begins at 13.
  TileRect(left + 1, top + 1, right - 1, top + 2, kStripColor);
  TileRect(left + 1, top + 3, left + 2, bottom - 3, kStripColor);
  TileRect(right - 2, top + 3, right - 1, bottom - 3, kStripColor);
  TileRect(left + 1, bottom - 2, right - 1, bottom - 1, kStripColor);
  pen.pictureColorBase = 0;
  Group::Draw();
}

bool Window::HandleEvent(const Event& event, int pass) {
  if ((state & wfCloseOnOutsideClick) != 0 && event.kind == evMouse &&
      (event.extra & mbButtons) != 0 && !Contains(this, event.code, event.arg)) {
    PostCommand(cmOutsideClick, id);
    ForceMouseEvent();
    return true;
  }
  return Group::HandleEvent(event, pass);
}

// Edges count as covered, so two equal rectangles cover each other.
bool Covers(const View* outer, const View* inner) {
  return outer->left <= inner->left && outer->top <= inner->top && outer->right >= inner->right &&
         outer->bottom >= inner->bottom;
}

}  // namespace hullcat
