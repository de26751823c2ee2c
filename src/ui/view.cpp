/*
 * Supplies what all views share: allocation, state bits, and helpers that draw a view, hit-test it
 * or move the focus path. The helpers work through the virtual methods, so groups can extend each
 * step to their children.
 */
#include "ui/view.h"

#include "graphics/viewport.h"
#include "io/memory.h"
#include "ui/group.h"
#include "ui/input_state.h"

namespace hullcat {

void* View::operator new(size_t size) noexcept {
  return AllocZeroed(static_cast<uint32_t>(size));
}

void View::operator delete(void* block) noexcept {
  FreeBlock(block);
}

View::View(int x1, int y1, int x2, int y2, int16_t viewId)
    : top(static_cast<int16_t>(y1)),
      left(static_cast<int16_t>(x1)),
      bottom(static_cast<int16_t>(y2)),
      right(static_cast<int16_t>(x2)),
      id(viewId) {}

bool View::HandleEvent(const Event&, int) {
  return false;
}

void View::SetState(uint16_t bits, bool on) {
  if (on) {
    state |= bits;
  } else {
    state &= static_cast<uint16_t>(~bits);
  }
}

void DrawView(View* view) {
  if (view == nullptr || (view->state & sfVisible) == 0) return;
  // The pointer is left off afterwards; GetEvent switches it on again before it waits.
  HidePointer();
  if (RectVisible(view->left, view->top, view->right, view->bottom)) view->Draw();
}

bool Contains(const View* view, int y, int x) {
  // Both edges belong to the view: left 10 and right 12 contain x 10, 11 and 12. Note that y comes
  // before x.
  return view->left <= x && x <= view->right && view->top <= y && y <= view->bottom;
}

void MakeCurrent(View* view, Group* owner) {
  if (view == nullptr || owner == nullptr) return;
  if (owner->current != view) {
    if (owner->current != nullptr) owner->current->SetState(sfCurrent, false);
    owner->current = view;
    view->SetState(sfCurrent, true);
  }
  // Climbs even when the view was current already, since a group further up may have another
  // current child.
  if (owner->owner != nullptr) MakeCurrent(owner, owner->owner);
}

void SendAnchorQuery(View* view, int16_t id, int16_t* reply) {
  if (view == nullptr) return;
  Event query;
  query.kind = evCommand;
  query.code = cmAnchorQuery;
  query.arg = id;
  query.reply = reply;
  // A direct call, not a queued one, so any answer is in `reply` on return.
  view->HandleEvent(query, 0);
}

}  // namespace hullcat
