// The component screens: the engines, the beam weapons or the torpedo systems of the
// ship list in a list with their figures in columns, and the panel of the one under
// the cursor with its costs, figures and chart. ESC goes back to the main screen.
#pragma once

#include <cstdint>

#include "shell/component_list_box.h"
#include "ui/command_ranges.h"
#include "ui/window.h"

namespace hullcat {

// The component screens' view ids besides the framework's (cmCancel), in their
// range (ui/command_ranges.h).
enum class ComponentCommand : int16_t {
  kList = 501,
};
static_assert(InCommandRange(ComponentCommand::kList, CommandRange::kComponents));

class ComponentWindow : public Window {
 public:
  explicit ComponentWindow(int kind);

  void Draw() override;

  const int kind;
  ComponentListBox* list = nullptr;
};

// The screen of `kind` with its list (the first component under the cursor) and its
// ESC button; not opened yet. nullptr without memory for the window, its list or its
// button.
ComponentWindow* BuildComponentWindow(int kind);

// One visit of the screen of `kind` (kComponentEngine, kComponentBeam or
// kComponentTorpedo); returns when the user went back. Without memory for the screen
// nothing opens.
void OpenComponentScreen(int kind);

}  // namespace hullcat
