/*
 * Opens a window, feeds events to a step function and closes the window when the step gives an
 * end. Both RunModal forms finish in RunModalLoop.
 */
#include "ui/modal_run.h"

#include <algorithm>

#include "ui/get_event.h"
#include "ui/window_stack.h"

namespace hullcat {

namespace {

void Close(ModalEnd end) {
  switch (end) {
    case ModalEnd::kClose:
      CloseWindow(cwRepaint);
      break;
    case ModalEnd::kCloseBare:
      CloseWindow(0);
      break;
    case ModalEnd::kCloseDeferred:
      CloseWindowDeferred();
      break;
    case ModalEnd::kGoOn:
      break;
  }
}

}  // namespace

Event RunModalLoop(uint16_t flags, const ModalStep& step) {
  for (;;) {
    Event event;
    GetEvent(flags, event);
    const ModalEnd end = step(event);
    if (end == ModalEnd::kGoOn) continue;
    // Close names no window, so the step must leave the visit's own window on top when it answers
    // with an end.
    Close(end);
    return event;
  }
}

Event RunModal(Window* window, uint16_t flags, const ModalStep& step) {
  OpenWindow(window, true);
  return RunModalLoop(flags, step);
}

Event RunModal(Window* window, std::initializer_list<int16_t> endCommands) {
  // The captured list refers to the caller's array, which lives until this call returns, and the
  // loop is over by then.
  return RunModal(window, 0, [endCommands](const Event& event) {
    const bool ends = event.kind == evCommand && std::find(endCommands.begin(), endCommands.end(),
                                                           event.code) != endCommands.end();
    return ends ? ModalEnd::kClose : ModalEnd::kGoOn;
  });
}

}  // namespace hullcat
