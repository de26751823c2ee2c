// The button faces: every style record drawn, the 256-colour fill of small buttons,
// the shade of a captured button, and where the label goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/draw_state.h"
#include "graphics/text.h"
#include "graphics/text_trace.h"
#include "support/scratch_dir.h"
#include "support/traced_text.h"
#include "support/ui_screen.h"
#include "ui/ui_state.h"
#include "ui/widgets/button_face.h"
#include "util/program_settings.h"

namespace hullcat {
namespace {

constexpr uint16_t kPressed = bfPressed, kMarked = bfMarked, kDisabled = sfDisabled;

// `n` pixels from (x, y) on in steps of (dx, dy).
std::vector<int> Scan(const test::UiScreen& ui, int x, int y, int dx, int dy, size_t n) {
  // Negative steps let the same loop read inwards from the right and bottom edges.
  std::vector<int> colors;
  for (size_t i = 0; i < n; ++i, x += dx, y += dy)
    colors.push_back(ui.at(x, y));
  return colors;
}

// The edges and then the fill, twice: the fill goes on after the last edge.
std::vector<int> WithFill(std::vector<int> edges) {
  // The last colour is the fill, and seeing it on two pixels running tells it from one more edge
  // line. {15, 59, 57} becomes 15, 59, 57, 57.
  edges.push_back(edges.back());
  return edges;
}

// One row of the style table. The colours run from the outside inwards; `top` also holds for the
// left side and `bottom` for the right side. The two lists may differ in length, as a level can
// have a light edge and no dark one.
struct FaceCase {
  bool colors256;
  uint8_t set;  // the button style set in force
  int height;   // bottom - top
  uint16_t state;
  std::vector<int> top, bottom;  // light edges, then the fill; dark edges, then the fill
};

TEST(ButtonFace, EveryStyleRecord) {
  // The set in force is not always the set drawn: the 16-colour rows and those of height 15 name
  // set 1 but expect the colours of set 0.
  const FaceCase cases[] = {
      // Set 0 in 16 colours.
      {false, 1, 20, 0, {15, 2}, {0, 2}},
      {false, 1, 20, kPressed, {0, 2}, {2, 2}},
      {false, 1, 20, kDisabled, {15, 2}, {0, 2}},
      {false, 1, 20, kMarked, {0, 0}, {15, 0}},
      {false, 1, 20, kMarked | kPressed, {0, 0}, {2, 0}},
      {false, 1, 20, kMarked | kDisabled, {0, 0}, {15, 0}},
      // Set 0 for small buttons in 256 colours: fills 57 and 60.
      {true, 1, 15, 0, {15, 57}, {0, 57}},
      {true, 1, 15, kPressed, {0, 57}, {2, 57}},
      {true, 1, 15, kDisabled | kPressed, {15, 57}, {0, 57}},
      {true, 1, 15, kMarked, {0, 60}, {15, 60}},
      {true, 1, 15, kMarked | kPressed, {0, 60}, {2, 60}},
      {true, 1, 15, kMarked | kDisabled, {0, 60}, {15, 60}},
      // Set 1.
      {true, 1, 20, 0, {15, 59, 57}, {0, 54, 57}},
      {true, 1, 20, kPressed, {0, 61, 59, 57}, {51, 57}},
      {true, 1, 20, kDisabled, {15, 59, 57}, {0, 54, 57}},
      {true, 1, 20, kMarked, {0, 54, 57, 60}, {15, 61, 60, 60}},
      {true, 1, 20, kMarked | kPressed, {48, 53, 55, 60}, {63, 60}},
      {true, 1, 20, kMarked | kDisabled, {0, 54, 57, 60}, {15, 61, 60, 60}},
      // Set 2.
      {true, 2, 20, 0, {15, 61, 59, 57}, {0, 51, 54, 57}},
      {true, 2, 20, kPressed, {0, 15, 61, 59, 57}, {51, 54, 57}},
      {true, 2, 20, kDisabled, {15, 61, 59, 57}, {0, 51, 54, 57}},
      {true, 2, 20, kMarked, {0, 51, 54, 57, 60}, {15, 62, 61, 60, 60}},
      {true, 2, 20, kMarked | kPressed, {48, 51, 53, 55, 60}, {63, 61, 60}},
      {true, 2, 20, kMarked | kDisabled, {0, 51, 54, 57, 60}, {15, 62, 61, 60, 60}},
      // A captured button in 256 colours is one shade lighter from colour 48 on (a
      // dark edge only below 62); in 16 colours it is not.
      {true, 1, 20, sfCaptured, {15, 60, 58}, {0, 55, 58}},
      {true, 1, 20, sfCaptured | kMarked | kPressed, {49, 54, 56, 61}, {63, 61}},
      {true, 2, 20, sfCaptured | kMarked, {0, 52, 55, 58, 61}, {15, 62, 62, 61, 61}},
      {true, 1, 15, sfCaptured, {15, 58}, {0, 58}},
      {false, 1, 20, sfCaptured, {15, 2}, {0, 2}},
  };
  // The style set is global and outlives each UiScreen, so it is put back after the loop for the
  // tests that follow. The checks inside are EXPECTs, which do not leave the function, so a
  // mismatch still reaches that line.
  const uint8_t savedSet = hullcat::ui.buttonStyleSet;
  for (const FaceCase& c : cases) {
    test::UiScreen ui(c.colors256);
    hullcat::ui.buttonStyleSet = c.set;
    DrawButtonFace(10, 10, 50, 10 + c.height, "", c.state);
    const std::string name = std::string(c.colors256 ? "256" : "16") + " set " +
                             std::to_string(c.set) + " height " + std::to_string(c.height) +
                             " state " + std::to_string(c.state);
    // One pixel more than the list has colours, to match the doubled fill of WithFill.
    const size_t n = c.top.size() + 1, m = c.bottom.size() + 1;
    // The four scans start at the middle of each side, x = 30 or half the height, and go inwards.
    // There they stay clear of the corners and the neighbouring edges: the longest reads 6 pixels,
    // while a button of height 15 has 7 rows above its middle.
    EXPECT_EQ(Scan(ui, 30, 10, 0, 1, n), WithFill(c.top)) << name;
    EXPECT_EQ(Scan(ui, 10, 10 + c.height / 2, 1, 0, n), WithFill(c.top)) << name;
    EXPECT_EQ(Scan(ui, 30, 10 + c.height, 0, -1, m), WithFill(c.bottom)) << name;
    EXPECT_EQ(Scan(ui, 50, 10 + c.height / 2, -1, 0, m), WithFill(c.bottom)) << name;
  }
  hullcat::ui.buttonStyleSet = savedSet;
}

// Here two of the three edge levels have no dark colour. Their light lines must stop short of the
// outer dark edge, and the fill must reach right up to it.
TEST(ButtonFace, LevelsWithoutADarkEdgeKeepTheRightAndBottomEdges) {
  test::UiScreen ui;
  DrawButtonFace(0, 0, 5, 16, "", kPressed);  // set 1: 0/51, 61/none, 59/none, fill 57
  // Indexed as rows[y][x]. The button is so narrow that a row shows both sides: in row 3 the left
  // edges 0, 61, 59 are followed by two pixels of fill and the dark edge 51 at x = 5. The top
  // right corner belongs to the top edge, so row 0 is 0 throughout.
  const std::vector<std::vector<int>> rows = {
      {0, 0, 0, 0, 0, 0},
      {0, 61, 61, 61, 61, 51},
      {0, 61, 59, 59, 59, 51},
      {0, 61, 59, 57, 57, 51},
  };
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 6; ++x)
      EXPECT_EQ(ui.at(x, y), rows[y][x]) << x << "," << y;
  }
  // The bottom edge starts at x = 1, since the corner at x = 0 belongs to the left edge.
  for (int x = 1; x < 6; ++x)
    EXPECT_EQ(ui.at(x, 16), 51) << x;
  EXPECT_EQ(ui.at(0, 16), 0);
  EXPECT_EQ(ui.at(4, 15), 57);
}

TEST(ButtonFace, InvisibleButtonDrawsNothing) {
  test::UiScreen ui;
  // A background of 9 makes a pixel drawn in another colour count, be it from the face or from the
  // label "X".
  ui.screen().Fill(9);
  DrawButtonFace(0, 0, 40, 20, "X", bfInvisible | kPressed);
  EXPECT_EQ(ui.CountOther(0, 0, 40, 20, 9), 0);
}

using TextLine = test::TracedText;

// The label's place is worked out again from the font's measurements and compared with the traced
// text. `dx` and `dy` are the shift from the middle: 0, 1 at rest and 1, 2 when pressed, or when
// marked in set 1. Black and white swaps the two label colours: 0 for an enabled button and 6 for
// a disabled one, against 6 and 0 otherwise.
TEST(ButtonFace, LabelPlaceColourAndFont) {
  struct Case {
    const char* name;
    bool colors256, mono;
    int x1, y1, x2, y2;
    uint16_t state;
    int font, color;
    bool leftAligned;
    int dx, dy;
  };
  const Case cases[] = {
      {"16 colours, centred", false, false, 100, 100, 180, 125, 0, 0, 6, false, 0, 1},
      {"pressed moves one right and down", false, false, 100, 100, 180, 125, kPressed, 0, 6, false,
       1, 2},
      {"disabled", false, false, 100, 100, 180, 125, kDisabled, 0, 0, false, 0, 1},
      {"left label", false, false, 100, 100, 180, 125, bfLeftLabel, 0, 6, true, 0, 1},
      {"small button takes the hint font", false, false, 100, 100, 180, 114, 0, 2, 6, false, 0, 1},
      {"black and white", true, true, 100, 100, 180, 125, 0, 0, 0, false, 0, 1},
      {"black and white, disabled", true, true, 100, 100, 180, 125, kDisabled, 0, 6, false, 0, 1},
      {"set 1 marked", true, false, 100, 100, 180, 125, kMarked, 0, 6, false, 1, 2},
  };
  test::ScratchDir dir;
  for (const Case& c : cases) {
    test::UiScreen ui(c.colors256);
    settings.optMono = c.mono;
    ui.LoadProgramFonts(std::string(HULLCAT_BUILD_DIR) + "/data/fonts");
    // The index of the case gives each its own file, so the single line expected below cannot come
    // from an earlier case.
    const std::string trace = dir.File(std::string("trace") + std::to_string(&c - cases));
    SetTextTraceFile(trace);
    DrawButtonFace(c.x1, c.y1, c.x2, c.y2, "OK", c.state);
    SetTextTraceFile(std::nullopt);
    const std::vector<TextLine> lines = test::ReadTextTrace(trace);
    ASSERT_EQ(lines.size(), 1u) << c.name;
    // TextWidth and TextHeight measure in the current font, so the expected one is selected first.
    // A label drawn in another font then fails the font check even if its place happens to agree.
    pen.currentFont = static_cast<uint8_t>(c.font);
    const int w = TextWidth("OK"), h = TextHeight("OK");
    // The middle and the half width are rounded down separately. Between 100 and 180 with a width
    // of 13 this gives 141 - 6 = 135, while halving the difference in one go would give 134.
    const int x = c.leftAligned ? c.x1 + 8 + c.dx : (c.x1 + c.x2) / 2 + 1 + c.dx - w / 2;
    const int y = (c.y1 + c.y2) / 2 + c.dy - h / 2;
    EXPECT_EQ(lines[0].x, x) << c.name;
    EXPECT_EQ(lines[0].y, y) << c.name;
    EXPECT_EQ(lines[0].font, c.font) << c.name;
    EXPECT_EQ(lines[0].color, c.color) << c.name;
    EXPECT_EQ(lines[0].text, "OK") << c.name;
    // The setting is global, so it is cleared before the next test can see it.
    settings.optMono = false;
  }
}

}  // namespace
}  // namespace hullcat
