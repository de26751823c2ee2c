// A group that can stand on the window stack. The plain window draws a raised
// outer and a sunken inner frame with tiled strips between them and leaves its
// interior to its children and the screen code.
//
// A window with wfCloseOnOutsideClick turns a press outside its rectangle into the
// command cmOutsideClick (arg: the window's id) and takes the press.
#pragma once

#include <cstdint>

#include "ui/group.h"

namespace hullcat {

constexpr uint16_t wfCloseOnOutsideClick = 0x0100;

class Window : public Group {
 public:
  // A window starts current (it has no owner to make it so).
  Window(int x1, int y1, int x2, int y2, int16_t id);

  void Draw() override;
  bool HandleEvent(const Event& event, int pass) override;

  Window* below = nullptr;
};

// Whether `outer` covers all of `inner`.
bool Covers(const View* outer, const View* inner);

}  // namespace hullcat
