// A view with children. The children form a chain in insertion order; two of them
// may be singled out: the current child (keyboard focus path) and the captured
// child (sees every event first, as while the mouse button is held on it).
//
// Routing: a command addressed to the group's own id makes it current in its owner
// and goes on; then the captured child, then every other child in chain order gets
// the event, until one takes it.
#pragma once

#include <cstdint>

#include "ui/view.h"

namespace hullcat {

class Group : public View {
 public:
  using View::View;
  // Deletes the children in chain order.
  ~Group() override;

  // Every child, the current one last.
  void Draw() override;
  bool HandleEvent(const Event& event, int pass) override;
  // Visibility goes down to the children; a group that is not captured releases its
  // captured child; the current child follows the group's own sfCurrent.
  void SetState(uint16_t bits, bool on) override;

  View* first = nullptr;
  View* last = nullptr;
  View* current = nullptr;
  View* captured = nullptr;
};

// Appends the child (nothing for nullptr); in a visible group it is shown and drawn.
void Insert(Group* group, View* child);
// The first child in chain order with that id, or nullptr.
View* FindChild(Group* group, int16_t id);
void SetChildState(Group* group, int16_t id, uint16_t bits, bool on);
// Moves `bits` from the child whose id is `value` to the child whose id is `id`, and
// value := id. Nothing when value already is id or no child has the id.
void SwitchMark(Group* group, int16_t& value, int16_t id, uint16_t bits);
// Makes `child` the group's captured child (nullptr releases it); capturing goes on
// up to the window, releasing does not.
void SetCapture(Group* group, View* child);

}  // namespace hullcat
