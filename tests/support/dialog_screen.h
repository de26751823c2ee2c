// A whole screen for the dialog tests: the user interface screen of ui_screen.h
// with the program's fonts, graphics counted as up (so the dialogs take their
// windowed forms), a backdrop window in colour 1 at the bottom of the window stack,
// and the text trace of everything drawn.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/scratch_dir.h"
#include "support/traced_text.h"
#include "support/ui_screen.h"

namespace hullcat::test {

class DialogScreen {
 public:
  explicit DialogScreen(bool colors256 = true);
  ~DialogScreen();
  DialogScreen(const DialogScreen&) = delete;
  DialogScreen& operator=(const DialogScreen&) = delete;

  UiScreen& ui() { return ui_; }
  ScriptedDevices& devices() { return ui_.devices(); }
  uint8_t at(int x, int y) const { return ui_.at(x, y); }

  // What was drawn since the last call, in order.
  std::vector<TracedText> TakeTrace();
  // The last text of the trace so far equal to `text` (the trace is kept).
  std::optional<TracedText> Find(const std::string& text);

 private:
  UiScreen ui_;
  ScratchDir dir_;
  int traces_ = 0;
  std::vector<TracedText> kept_;
  void ReadTrace();
};

}  // namespace hullcat::test
