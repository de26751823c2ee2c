// The invisible window that stands in for a window closed lazily: it keeps that
// window's rectangle on the stack, draws nothing of its own and hands every event to
// the window below it.
#pragma once

#include "ui/window.h"

namespace hullcat {

class PassWindow : public Window {
 public:
  using Window::Window;

  void Draw() override { Group::Draw(); }
  bool HandleEvent(const Event& event, int pass) override;
};

}  // namespace hullcat
