/*
 * Paints a framed window back to front: the client fill would cover anything painted before it, so
 * DrawInterior and then the children come after it.
 */
#include "ui/frame_window.h"

#include "graphics/frames.h"

namespace hullcat {

FrameWindow::FrameWindow(int x1, int y1, int x2, int y2, std::string_view windowTitle,
                         int16_t frame, int16_t fill)
    : Window(x1, y1, x2, y2, 0), title(windowTitle), fillColor(fill), frameColor(frame) {}

void FrameWindow::Draw() {
  DrawWindowFrame(left, top, right, bottom, title.view(), static_cast<uint8_t>(frameColor),
                  fillColor);
  DrawInterior();
  Group::Draw();
}

}  // namespace hullcat
