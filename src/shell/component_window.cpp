/*
 * Builds the screen that lists the components of one kind and runs it as a modal window.
 * BuildComponentWindow creates the window, puts the list and the exit button in it and keeps a
 * pointer to the list there, which Draw uses to find the current component. OpenComponentScreen
 * passes the finished window to RunModal with cmCancel.
 */
#include "shell/component_window.h"

#include "componentview/component_screen.h"
#include "graphics/draw_state.h"
#include "ui/event.h"
#include "ui/modal_run.h"
#include "ui/widgets/button.h"
#include "ui/window_stack.h"

namespace hullcat {

ComponentWindow::ComponentWindow(int componentKind)
    : Window(0, 0, 639, 479, 0), kind(componentKind) {}

void ComponentWindow::Draw() {
  DrawComponentScreenFrame(kind);
  // Until a list is attached the panel is asked for component 0. Frame and panel come before
  // Group::Draw, so the inserted views are painted over them.
  ShowComponentPanel(kind, list != nullptr ? list->current : 0);
  Group::Draw();
}

ComponentWindow* BuildComponentWindow(int kind) {
  auto* window = new ComponentWindow(kind);
  if (window == nullptr) return nullptr;
  const ScreenBox& box = kComponentListBox;
  auto* list = new ComponentListBox(kind, box.left, box.top, box.right, box.bottom,
                                    CommandId(ComponentCommand::kList));
  window->list = list;
  Insert(window, list);
  if (list != nullptr) MakeCurrent(list, window);
  auto* exit = new Button(cmCancel, 15, 440, 115, 25, "ESC - Exit", 0, kbEsc);
  if (exit != nullptr) exit->SetHelpText("Back to main screen");
  Insert(window, exit);
  // Without its list or the way back the screen could not be used or left.
  if (list == nullptr || exit == nullptr) {
    delete window;
    return nullptr;
  }
  return window;
}

void OpenComponentScreen(int kind) {
  ComponentWindow* const window = BuildComponentWindow(kind);
  if (window != nullptr) RunModal(window, {cmCancel});
}

}  // namespace hullcat
