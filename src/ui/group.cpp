/*
 * Keeps a chain of child views and passes drawing, events and state changes on to them. The
 * current and captured links point into that same chain, and the state bits sfCurrent and
 * sfCaptured of the children are kept in step with them through SetState.
 */
#include "ui/group.h"

namespace hullcat {

Group::~Group() {
  View* child = first;
  // The links are cleared first, so that no child destructor can reach a deleted sibling through
  // the group.
  first = last = current = captured = nullptr;
  while (child != nullptr) {
    View* following = child->next;
    delete child;
    child = following;
  }
}

void Group::Draw() {
  for (View* child = first; child != nullptr; child = child->next) {
    // The current child is held back and drawn last, so it lies on top where children overlap.
    if (child != current) child->Draw();
  }
  if (current != nullptr) current->Draw();
}

bool Group::HandleEvent(const Event& event, int pass) {
  if (event.kind == evCommand && event.code == id && owner != nullptr) {
    MakeCurrent(this, owner);
    // The children are not offered this command; false lets the owner go on offering it to others.
    return false;
  }
  if (captured != nullptr && captured->HandleEvent(event, pass)) return true;
  for (View* child = first; child != nullptr; child = child->next) {
    if (child != captured && child->HandleEvent(event, pass)) return true;
  }
  return false;
}

void Group::SetState(uint16_t bits, bool on) {
  View::SetState(bits, on);
  if ((bits & sfVisible) != 0) {
    for (View* child = first; child != nullptr; child = child->next)
      child->SetState(sfVisible, on);
  }
  // Tests the state after the change, so clearing sfCaptured on a group also releases the child it
  // had captured.
  if ((state & sfCaptured) == 0) SetCapture(this, nullptr);
  // Only a difference is passed on, which spares the current child a repeated SetState.
  if (current != nullptr && (current->state & sfCurrent) != (state & sfCurrent)) {
    current->SetState(sfCurrent, (state & sfCurrent) != 0);
  }
}

void Insert(Group* group, View* child) {
  if (group == nullptr || child == nullptr) return;
  child->owner = group;
  child->next = nullptr;
  if (group->last == nullptr) {
    group->first = child;
  } else {
    group->last->next = child;
  }
  group->last = child;
  if ((group->state & sfVisible) != 0) {
    child->SetState(sfVisible, true);
    DrawView(child);
  }
}

View* FindChild(Group* group, int16_t id) {
  if (group == nullptr) return nullptr;
  for (View* child = group->first; child != nullptr; child = child->next) {
    if (child->id == id) return child;
  }
  return nullptr;
}

void SetChildState(Group* group, int16_t id, uint16_t bits, bool on) {
  if (View* child = FindChild(group, id)) child->SetState(bits, on);
}

void SwitchMark(Group* group, int16_t& value, int16_t id, uint16_t bits) {
  if (value == id) return;
  // The new child is looked up before the old mark is cleared, so an unknown id leaves the old
  // mark and value as they were.
  View* marked = FindChild(group, id);
  if (marked == nullptr) return;
  SetChildState(group, value, bits, false);
  marked->SetState(bits, true);
  value = id;
}

void SetCapture(Group* group, View* child) {
  if (group == nullptr || group->captured == child) return;
  // If that child is a group, its SetState releases its own captured child in turn, so a release
  // runs down the chain.
  if (group->captured != nullptr) group->captured->SetState(sfCaptured, false);
  group->captured = child;
  if (child != nullptr) {
    child->SetState(sfCaptured, true);
    if (group->owner != nullptr) SetCapture(group->owner, group);
  }
}

}  // namespace hullcat
