// The screen object every window, widget and screen derives from: a rectangle, a
// state word, an id, its place in its owner's chain of children, and the virtual
// operations that draw it, give it events and change its state.
//
// Views are made with `new` from the program's heap: when there is no memory the
// new-expression gives nullptr (no constructor runs) and the caller shows less.
// Inserting nullptr does nothing. A group owns its children and deletes them.
//
// Rectangles are inclusive screen pixels; constructors take (x1, y1, x2, y2) =
// (left, top, right, bottom), points travel as (y, x).
#pragma once

#include <cstddef>
#include <cstdint>

#include "ui/event.h"

namespace hullcat {

class Group;

// State bits of every view; bits 0x0100..0x4000 belong to the view's type.
constexpr uint16_t sfDisabled = 0x0001;
constexpr uint16_t sfCurrent = 0x0002;
constexpr uint16_t sfCaptured = 0x0004;
constexpr uint16_t sfVisible = 0x0008;

class View {
 public:
  static void* operator new(size_t size) noexcept;
  static void operator delete(void* block) noexcept;

  // Stores the rectangle and the id; state, next and owner start cleared.
  View(int x1, int y1, int x2, int y2, int16_t id);
  virtual ~View() = default;
  View(const View&) = delete;
  View& operator=(const View&) = delete;

  virtual void Draw() {}
  // Gives the view an event in pass 0 (first chance) or pass 1 (when nobody else
  // wanted it); true when the view took it.
  virtual bool HandleEvent(const Event& event, int pass);
  // Sets (on) or clears (off) `bits` in `state`.
  virtual void SetState(uint16_t bits, bool on);

  int16_t top = 0;
  int16_t left = 0;
  int16_t bottom = 0;
  int16_t right = 0;
  uint16_t state = 0;
  View* next = nullptr;
  Group* owner = nullptr;
  int16_t id = 0;
};

// Draws a visible view (the pointer off) when its rectangle meets the clip.
void DrawView(View* view);
bool Contains(const View* view, int y, int x);
// Makes the view its owner's current child, and so the whole path up to the window.
void MakeCurrent(View* view, Group* owner);
// Sends {cmAnchorQuery, id, reply} to `view` at once (pass 0): the view whose id is
// `id` writes the point where a popup belongs, (y, x), into reply[0] and reply[1].
// Without an answer the caller's values stay.
void SendAnchorQuery(View* view, int16_t id, int16_t* reply);

}  // namespace hullcat
