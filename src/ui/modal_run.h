// One visit of a modal screen: its window opened on the window stack, a loop on
// GetEvent until the screen's end, and the window closed. Every screen above the
// main screen runs this way (the ship list, the function screen, the viewer, ...),
// so that a new screen is its window and what it does with the events that reach
// its loop, and nothing of the loop lives on after the visit.
//
//   RunModal(window, {cmOk});                       // ends on OK, Enter, ESC, ...
//   RunModal(window, 0, [&](const Event& event) {   // decides for itself
//     if (event.code == cmCancel) return ModalEnd::kClose;
//     return ModalEnd::kGoOn;
//   });
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>

#include "ui/event.h"

namespace hullcat {

class Window;

// What an event does to the visit: nothing more, or an end and how the window closes.
enum class ModalEnd : uint8_t {
  kGoOn,
  kClose,          // closed, what it covered repainted
  kCloseBare,      // closed without repainting beneath: the next screen covers it
  kCloseDeferred,  // closed on the next pass of the loop below (CloseWindowDeferred)
};

using ModalStep = std::function<ModalEnd(const Event& event)>;

// The loop of the visit of the top window, open already: every event GetEvent gives
// with `flags` goes to `step` until it answers with an end; the window is then
// closed that way. Gives the event that ended the visit.
Event RunModalLoop(uint16_t flags, const ModalStep& step);

// `window` opened with drawing, then RunModalLoop.
Event RunModal(Window* window, uint16_t flags, const ModalStep& step);

// A visit that ends on the first command of `endCommands` (commands only), closing
// with repaint: for screens whose loop does nothing else.
Event RunModal(Window* window, std::initializer_list<int16_t> endCommands);

}  // namespace hullcat
