// A whole screen for the user interface tests: a 640 x 820 surface (the visible rows
// and the work rows below them) made the active engine in 16 or 256 colours, the
// display mode flags to match, scripted devices with the mouse object (its pointer
// in the middle of the screen, hidden), and the event handling and the window stack
// reset before and after.
#pragma once

#include <cstdint>
#include <string>

#include "support/scripted_devices.h"
#include "support/small_screen.h"

namespace hullcat::test {

constexpr int kUiScreenWidth = 640;
constexpr int kUiScreenRows = 820;

class UiScreen {
 public:
  explicit UiScreen(bool colors256 = true);
  ~UiScreen();
  UiScreen(const UiScreen&) = delete;
  UiScreen& operator=(const UiScreen&) = delete;

  SmallScreen& screen() { return screen_; }
  ScriptedDevices& devices() { return devices_; }
  uint8_t at(int x, int y) const { return screen_.at(x, y); }
  // How many pixels of the rectangle are not `color`.
  int CountOther(int x1, int y1, int x2, int y2, uint8_t color) const;
  // Installs the program's fonts from `fontDir` (font0.fnt .. font4.fnt, as the
  // build renders them into <build>/data/fonts/).
  void LoadProgramFonts(const std::string& fontDir);

 private:
  bool savedForce256_, savedMono_;
  SmallScreen screen_;
  ScriptedDevices devices_;
};

}  // namespace hullcat::test
