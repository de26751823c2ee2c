/*
 * Puts the engine's global display flags, user interface state and mouse into a known condition
 * for a test, and puts the flags back when the object goes. The caller's flags are saved before
 * the constructor overwrites them. LoadProgramFonts is a separate step for tests that need real
 * glyphs.
 */
#include "support/ui_screen.h"

#include <string>

#include "devices/mouse_driver.h"
#include "graphics/draw_state.h"
#include "graphics/graphics_state.h"
#include "graphics/text.h"
#include "support/scratch_dir.h"
#include "support/test_font.h"
#include "ui/ui_state.h"
#include "util/program_settings.h"

namespace hullcat::test {

namespace {

constexpr int16_t kVisibleRows = 480;

}  // namespace

UiScreen::UiScreen(bool colors256)
    : savedForce256_(graphics.colors256),
      savedMono_(settings.optMono),
      screen_(kUiScreenWidth, kUiScreenRows,
              colors256 ? SurfaceDriver::Colors::kTwoFiftySix : SurfaceDriver::Colors::kSixteen) {
  graphics.colors256 = colors256;
  settings.optMono = false;
  ResetUiState();
  // The mouse takes the screen's size from the engine's rows, without the work rows.
  screen_.driver().height = kVisibleRows;
  // Create reads the height while it is 480, so the driver's full 820 rows are restored only
  // afterwards.
  SetMouseDriver(MouseDriver::Create());
  screen_.driver().height = kUiScreenRows;
}

UiScreen::~UiScreen() {
  ResetUiState();
  graphics.colors256 = savedForce256_;
  settings.optMono = savedMono_;
}

// Both corners are included: (0, 0, 9, 0) looks at ten pixels. A rectangle with x2 < x1 or y2 < y1
// gives 0.
int UiScreen::CountOther(int x1, int y1, int x2, int y2, uint8_t color) const {
  int n = 0;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x)
      n += screen_.at(x, y) != color ? 1 : 0;
  }
  return n;
}

void UiScreen::LoadProgramFonts(const std::string& fontDir) {
  for (int slot = 0; slot <= 4; ++slot) {
    const std::string file = fontDir + "/font" + std::to_string(slot) + ".fnt";
    const std::string bytes = ReadFileBytes(file);
    InstallFont(static_cast<uint8_t>(slot),
                LoadTestFont(tools::Bytes(bytes.begin(), bytes.end()),
                             screen_.driver().colors() == SurfaceDriver::Colors::kTwoFiftySix));
  }
  pen.currentFont = kDefaultFont;
}

}  // namespace hullcat::test
