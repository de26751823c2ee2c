#include "support/dialog_screen.h"

#include "graphics/drawing.h"
#include "graphics/graphics_mode.h"
#include "graphics/graphics_state.h"
#include "graphics/text_trace.h"
#include "ui/ui_state.h"
#include "ui/window.h"
#include "ui/window_stack.h"

namespace hullcat::test {

namespace {

constexpr uint8_t kBackdropColor = 1;

class Backdrop : public Window {
 public:
  Backdrop() : Window(0, 0, 639, 479, 0) {}
  void Draw() override { FillRect(left, top, right, bottom, kBackdropColor); }
};

}  // namespace

DialogScreen::DialogScreen(bool colors256) : ui_(colors256) {
  ui_.LoadProgramFonts(std::string(HULLCAT_BUILD_DIR) + "/data/fonts");
  graphics.graphicsActive = true;
  OpenWindow(new Backdrop(), true);
  SetTextTraceFile(dir_.File("trace0"));
}

DialogScreen::~DialogScreen() {
  SetTextTraceFile(std::nullopt);
  while (hullcat::ui.topWindow != nullptr)
    CloseWindow(0);
  graphics.graphicsActive = false;
}

void DialogScreen::ReadTrace() {
  const std::string file = dir_.File("trace" + std::to_string(traces_));
  SetTextTraceFile(dir_.File("trace" + std::to_string(++traces_)));
  for (const TracedText& t : ReadTextTrace(file))
    kept_.push_back(t);
}

std::vector<TracedText> DialogScreen::TakeTrace() {
  ReadTrace();
  std::vector<TracedText> out;
  out.swap(kept_);
  return out;
}

std::optional<TracedText> DialogScreen::Find(const std::string& text) {
  ReadTrace();
  for (auto it = kept_.rbegin(); it != kept_.rend(); ++it) {
    if (it->text == text) return *it;
  }
  return std::nullopt;
}

}  // namespace hullcat::test
