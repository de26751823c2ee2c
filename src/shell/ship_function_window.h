// The function screen: the special functions of one hull in a list with a scroll
// bar, and below it the full description of the function under the cursor (for
// whom, at which levels, what kind of assignment, when damage breaks it, and its
// help text). OK, Enter, ESC, F1 and Space close it.
#pragma once

#include <cstdint>

#include "hullfunc/function_queries.h"
#include "io/resource_cache.h"
#include "shell/function_list_box.h"
#include "ui/command_ranges.h"
#include "ui/frame_window.h"

namespace hullcat {

// The function screen's view ids besides the framework's commands (cmOk), in its
// range (ui/command_ranges.h).
enum class FunctionScreenCommand : int16_t {
  kList = 301,
};
static_assert(InCommandRange(FunctionScreenCommand::kList, CommandRange::kFunctionScreen));

class ShipFunctionWindow : public FrameWindow {
 public:
  // `helpTable`: the locked table of help texts, or nullptr without one.
  ShipFunctionWindow(int16_t damage, const MemHandle* helpTable);

  bool HandleEvent(const Event& event, int pass) override;
  // The description of the entry under the cursor, wrapped below the list.
  void DrawInterior() override;

  FunctionListBox* list = nullptr;
  int16_t damage;
  const MemHandle* helpTable;
};

// The window of the function screen with its list, scroll bar, OK button and keys;
// not opened yet. nullptr without memory for the window, its list or its keys.
ShipFunctionWindow* BuildShipFunctionWindow(const FunctionEntry* entries, int count,
                                            uint16_t playerMask, uint16_t levelMask, int16_t damage,
                                            const MemHandle* helpTable);

// Shows the function screen for `count` entries (the caller's, sorted) and returns
// when the user closes it. `playerMask` and `levelMask` say for whom and at which
// levels the bullets are shown; `damage` is the ship's damage in percent.
void ShowShipFunctions(const FunctionEntry* entries, int count, uint16_t playerMask,
                       uint16_t levelMask, int16_t damage);

}  // namespace hullcat
