// A window with a title bar and a tiled frame (the chooser, the input box and the
// message boxes use it). Drawing: the frame with its title and client fill, then
// DrawInterior (nothing here; derived windows paint their contents there), then the
// children.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/bounded_text.h"
#include "ui/window.h"

namespace hullcat {

constexpr size_t kMaxWindowTitleLength = 63;

class FrameWindow : public Window {
 public:
  // Id 0; the title is cut to 63 characters. `fillColor` is a client fill of
  // DrawWindowFrame (a colour, kClientTiledLight, kClientTiledDark or
  // kClientUntouched).
  FrameWindow(int x1, int y1, int x2, int y2, std::string_view title, int16_t frameColor,
              int16_t fillColor);

  void Draw() override;
  virtual void DrawInterior() {}

  BoundedText<kMaxWindowTitleLength> title;
  int16_t fillColor = 0;
  int16_t frameColor = 0;
};

}  // namespace hullcat
