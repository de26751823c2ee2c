/*
 * Draws a fixed 100 by 30 pixel panel with its text centred on the middle point, (320, 295).
 */
#include "ui/wait_window.h"

#include "graphics/draw_state.h"
#include "graphics/frames.h"
#include "graphics/text.h"

namespace hullcat {

namespace {

constexpr int kLeft = 270, kTop = 280, kRight = 370, kBottom = 310;
constexpr int kTextX = 320, kTextY = 295;

}  // namespace

WaitWindow::WaitWindow() : Window(kLeft, kTop, kRight, kBottom, 0) {}

void WaitWindow::Draw() {
  DrawPanel(kLeft, kTop, kRight, kBottom);
  pen.drawColor = 15;
  pen.textAlignH = 1;
  pen.textAlignV = 1;
  pen.textAccentColor = kDefaultAccentColor;
  OutTextXY(kTextX, kTextY, "Wait...");
  // Alignment lives in the shared pen, so it goes back to 0 for whatever draws next.
  pen.textAlignH = 0;
  pen.textAlignV = 0;
}

}  // namespace hullcat
