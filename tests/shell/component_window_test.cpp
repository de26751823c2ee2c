// The component screens: every text of a list and its panel in its place with the
// program's fonts (the longest names, the largest figures, zeros, an empty file), and
// the list's keys, wheel and clicks moving the panel along; ESC goes back.
#include "shell/component_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "componentview/component_details.h"
#include "componentview/component_screen.h"
#include "graphics/draw_state.h"
#include "graphics/text.h"
#include "shell/browse_state.h"
#include "shell/main_window.h"
#include "shiplist/ship_list.h"
#include "support/component_records.h"
#include "support/screen_fixture.h"
#include "support/traced_text.h"
#include "ui/ui_state.h"
#include "ui/window_stack.h"

namespace hullcat {
namespace {

using test::TracedText;

constexpr int kNameX = 20, kNameY = 235;  // the panel's name
constexpr uint16_t kMax16 = 65535;
constexpr uint32_t kMax32 = 4294967295;

std::vector<TracedText> Parse(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines)
    bytes += line + "\n";
  return test::ParseTextTrace(bytes);
}

int WidthOf(const TracedText& t) {
  pen.currentFont = static_cast<uint8_t>(t.font);
  return TextWidth(t.text);
}

bool Drawn(const std::vector<TracedText>& drawn, const std::string& text, int y) {
  for (const TracedText& t : drawn) {
    if (t.text == text && t.y == y) return true;
  }
  return false;
}

class ComponentWindowTest : public ::testing::Test {
 protected:
  ComponentWindowTest() : screen_({{"Frigate"}}) {
    BuildMainWindow();
    screen_.Trace();
  }
  ~ComponentWindowTest() override { CloseMainWindow(); }

  // What the screen of `kind` draws when it opens.
  std::vector<TracedText> DrawScreen(int kind) {
    ComponentWindow* window = BuildComponentWindow(kind);
    EXPECT_NE(window, nullptr);
    OpenWindow(window, true);
    std::vector<TracedText> drawn = Parse(screen_.Trace());
    CloseWindow(cwRepaint);
    screen_.Trace();
    return drawn;
  }

  test::ScreenFixture screen_;
};

// Three ship lists, every record alike: names that fill their 20 bytes with every
// figure at the largest 16- or 32-bit value; named components of zero figures; a
// file of zeros. With the program's fonts no two texts of a line meet, every text
// stays inside the list and the panel and is drawn whole, on one line.
TEST_F(ComponentWindowTest, TextsKeepToTheirPlacesAtTheExtremes) {
  screen_.ui().LoadProgramFonts(std::string(HULLCAT_BUILD_DIR) + "/data/fonts");
  enum Fill { kLargest, kZeros, kEmptyFile };
  for (Fill fill : {kLargest, kZeros, kEmptyFile}) {
    test::ClearComponents();
    const std::string name = fill == kLargest ? test::kFullComponentName : "Dud";
    const uint16_t v = fill == kLargest ? kMax16 : 0;
    const uint32_t fuel = fill == kLargest ? kMax32 : 0;
    if (fill != kEmptyFile) {
      for (int n = 1; n <= kEngineCount; ++n)
        test::SetEngine(n, name, {v, v, v, v}, v,
                        {fuel, fuel, fuel, fuel, fuel, fuel, fuel, fuel, fuel});
      for (int n = 1; n <= kBeamCount; ++n)
        test::SetBeam(n, name, {v, v, v, v}, v, v, v, v);
      for (int n = 1; n <= kTorpedoCount; ++n)
        test::SetTorpedo(n, name, v, {v, v, v, v}, v, v, v, v);
    }
    for (int kind : {kComponentEngine, kComponentBeam, kComponentTorpedo}) {
      const std::string label = std::to_string(fill) + "/" + std::to_string(kind);
      const std::vector<TracedText> drawn = DrawScreen(kind);
      ASSERT_FALSE(drawn.empty()) << label;
      for (size_t i = 0; i < drawn.size(); ++i) {
        const TracedText& a = drawn[i];
        const int aRight = a.x + WidthOf(a);
        if (a.y >= kComponentHeadingStrip.top && a.y <= kComponentFiguresBox.bottom) {
          EXPECT_GE(a.x, kComponentListBox.left) << label << ": " << testing::PrintToString(a);
          EXPECT_LE(aRight, kComponentListBox.right) << label << ": " << testing::PrintToString(a);
        }
        for (size_t j = i + 1; j < drawn.size(); ++j) {
          const TracedText& b = drawn[j];
          if (b.y != a.y || a.text.empty() || b.text.empty() || (a.x == b.x && a.text == b.text))
            continue;
          const bool apart = aRight <= b.x || b.x + WidthOf(b) <= a.x;
          EXPECT_TRUE(apart) << label << ": " << testing::PrintToString(a) << " meets "
                             << testing::PrintToString(b);
        }
      }
      const int firstRow = kComponentListBox.top;
      if (fill == kEmptyFile) {
        for (const TracedText& t : drawn) {
          const bool inRows = t.y >= firstRow && t.y < kComponentListBox.bottom;
          EXPECT_TRUE(!inRows || t.text.empty()) << label << ": " << testing::PrintToString(t);
        }
        EXPECT_TRUE(Drawn(drawn, "Money:", 283)) << label;  // the panel keeps its labels
        continue;
      }
      EXPECT_TRUE(Drawn(drawn, name, firstRow)) << label;
      EXPECT_TRUE(Drawn(drawn, name, kNameY)) << label;
      const std::string money = fill == kLargest ? "65,535 mc" : "0 mc";
      EXPECT_TRUE(Drawn(drawn, money, 283)) << label;
      const std::string cell = fill == kLargest ? "65,535" : "0";
      EXPECT_TRUE(Drawn(drawn, cell, firstRow)) << label;
      if (kind == kComponentEngine) {
        const std::string top = fill == kLargest ? "4,294,967,295" : "0";
        for (int warp = 0; warp < 9; ++warp)
          EXPECT_TRUE(Drawn(drawn, top, 283 + 16 * warp)) << label << " warp " << warp + 1;
        EXPECT_TRUE(Drawn(drawn, top, firstRow)) << label;
      }
    }
  }
}

// Keys, the wheel and clicks move the cursor as in the other lists, and the panel
// follows; ESC ends the visit on the main screen.
TEST_F(ComponentWindowTest, TheListMovesAndThePanelFollows) {
  for (int n = 1; n <= kBeamCount; ++n)
    test::SetBeam(n, "Beam " + std::to_string(n), {1, 1, 1, 1}, 1, 1, 1, 1);
  struct Case {
    const char* what;
    std::vector<int16_t> keys;
    std::vector<int> wheel;  // one turn each
    int clickRow;            // 1-based row of the list to click, 0 for none
    std::string shown;
  };
  const std::vector<Case> cases = {
      {"Down twice", {kbDown, kbDown}, {}, 0, "Beam 3"},
      {"End", {kbEnd}, {}, 0, "Beam 10"},
      {"End, Home", {kbEnd, kbHome}, {}, 0, "Beam 1"},
      {"PgDn", {kbPgDn}, {}, 0, "Beam 10"},
      {"End, Up, PgUp", {kbEnd, kbUp, kbPgUp}, {}, 0, "Beam 1"},
      {"wheel down twice, up once", {}, {1, 1, -1}, 0, "Beam 2"},
      {"click", {}, {}, 7, "Beam 7"},
  };
  for (const Case& c : cases) {
    for (int16_t key : c.keys)
      screen_.devices().Key(key);
    for (int turn : c.wheel)
      screen_.devices().Wheel(turn);
    if (c.clickRow != 0) screen_.Click(100, kComponentListBox.top + 16 * (c.clickRow - 1) + 8);
    screen_.devices().Key(kbEsc);
    OpenComponentScreen(kComponentBeam);
    std::string last;
    for (const TracedText& t : Parse(screen_.Trace())) {
      if (t.x == kNameX && t.y == kNameY) last = t.text;
    }
    EXPECT_EQ(last, c.shown) << c.what;
    EXPECT_EQ(ui.topWindow, shell.mainWindow) << c.what;
    EXPECT_EQ(WindowCount(), 1) << c.what;
  }
}

}  // namespace
}  // namespace hullcat
