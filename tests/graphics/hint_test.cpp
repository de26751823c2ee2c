/*
 * Checks the hint bubble by reading pixels back from a 640 by 600 test screen after it is shown or
 * hidden. Each test creates the screen first, then installs a font with one very wide glyph, so
 * that bubble sizes are easy to work out, and only then calls the hint functions. Those functions
 * depend on shared globals for colour mode and interface setting, so a test that changes one puts
 * it back.
 */
#include "graphics/hint.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/display_settings.h"
#include "graphics/draw_state.h"
#include "graphics/graphics_state.h"
#include "graphics/text.h"
#include "support/small_screen.h"
#include "support/test_font.h"

namespace hullcat {
namespace {

using test::SmallScreen;

// Hint font: 'W' is 100 pixels wide (a 2-row font).
BitmapFont* WideFont() {
  test::TestFontDesign design;
  design.glyphs['W'] = {{std::string(100, '#'), std::string(100, '#')}};
  return test::LoadTestFont(test::MakeTestFont(design));
}

// Keeps the last pixel of colour 0 in the row, or -1 if there is none. This finds the bubble only
// on a background other than 0, hence the fill with 5 in the caller.
int BubbleRight(const SmallScreen& screen, int y) {
  int right = -1;
  for (int x = 0; x < 640; ++x) {
    if (screen.at(x, y) == 0) right = x;
  }
  return right;
}

TEST(Hint, BubbleIsMovedToEndAtTheRightEdgeAndShortened) {
  struct Case {
    int x;
    int letters;
    int left, right;
  };
  // Text of n letters is 100 n wide, cut to 600; the bubble is text width + 3 wide.
  const std::vector<Case> cases = {{10, 2, 10, 213}, {500, 2, 436, 639}, {100, 7, 36, 639}};
  // Two letters at x 500 would end at 500 + 203 = 703, so the bubble moves left to 639 - 203 =
  // 436. Seven letters are cut to 600 and start at 639 - 603 = 36.
  for (const Case& c : cases) {
    SmallScreen screen(640, 600);
    screen.Fill(5);
    InstallFont(kHintFont, WideFont());
    ShowHint(c.x, 20, std::string(static_cast<size_t>(c.letters), 'W'));
    EXPECT_EQ(screen.at(c.left, 20), 0) << c.x;
    EXPECT_EQ(screen.at(c.left - 1, 20), 5) << c.x;
    EXPECT_EQ(BubbleRight(screen, 20), c.right) << c.x;
    EXPECT_EQ(pen.currentFont, kDefaultFont);
    EXPECT_EQ(pen.drawColor, 0);
  }
}

TEST(Hint, BackgroundOfTheMode) {
  for (bool colors256 : {false, true}) {
    SmallScreen screen(
        640, 600,
        colors256 ? SurfaceDriver::Colors::kTwoFiftySix : SurfaceDriver::Colors::kSixteen);
    graphics.colors256 = colors256;
    InstallFont(kHintFont, WideFont());
    ShowHint(0, 0, "");
    graphics.colors256 = false;
    // Two neighbouring pixels tell a flat fill from a checkerboard.
    if (colors256) {
      EXPECT_EQ(screen.at(1, 1), 93);
      EXPECT_EQ(screen.at(2, 1), 93);
    } else {
      EXPECT_EQ(screen.at(1, 1), 15);  // checkerboard of white and yellow
      EXPECT_EQ(screen.at(2, 1), 9);
    }
  }
}

TEST(Hint, HidingPutsBackTheRowsUnderTheBubble) {
  SmallScreen screen(640, 600);
  screen.Fill(5);
  InstallFont(kHintFont, WideFont());
  ShowHint(0, 30, "W");
  EXPECT_EQ(screen.at(50, 32), 0);  // the text
  // The y must be the one the bubble was shown at.
  HideHint(30);
  EXPECT_EQ(screen.RowsUsed(5).size(), 0u);
}

TEST(Hint, NothingWithoutTheExtendedInterface) {
  SmallScreen screen(640, 600);
  InstallFont(kHintFont, WideFont());
  displaySettings.extendedUi = false;
  ShowHint(0, 0, "W");
  HideHint(0);
  displaySettings.extendedUi = true;
  EXPECT_TRUE(screen.RowsUsed().empty());
}

}  // namespace
}  // namespace hullcat
