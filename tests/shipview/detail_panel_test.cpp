#include "shipview/detail_panel.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "config/config_state.h"
#include "config/host_stores.h"
#include "graphics/draw_state.h"
#include "graphics/drawing.h"
#include "graphics/palette.h"
#include "graphics/text.h"
#include "graphics/text_trace.h"
#include "hullfunc/assignment_store.h"
#include "hullfunc/basic_functions.h"
#include "shipview/ship_details.h"
#include "support/hull_function_fixture.h"
#include "support/scratch_dir.h"
#include "support/ship_list_fixture.h"
#include "support/small_screen.h"
#include "support/test_font.h"
#include "support/traced_text.h"
#include "util/program_settings.h"

namespace hullcat {
namespace {

using test::ShipListFixture;
using test::SmallScreen;
using test::TracedText;
using Lines = std::vector<TracedText>;

constexpr int kGlyphWidth = 2;

// Every printable character a filled block 2 pixels wide, as high as the font.
BitmapFont* BlockFont(int height) {
  test::TestFontDesign design;
  design.height = height;
  for (int c = 32; c < 127; ++c)
    design.glyphs[static_cast<uint8_t>(c)] = {std::vector<std::string>(height, "##")};
  return test::LoadTestFont(test::MakeTestFont(design));
}

// A 16-colour picture of 105 x 93 pixels, all of colour 12.
tools::Bytes SolidPicture() {
  tools::Bytes b = {0, 'P', 105, 0, 93, 0};
  b.resize(b.size() + 15, 0);
  b.resize(b.size() + 53 * 93, 0xCC);
  return b;
}

// The 640 x 480 screen of the ship list with the program's two fonts, its panel
// filled with the panel colour, and a trace of the texts drawn. The ship list comes
// first (its fixture starts every subsystem afresh), then the screen.
class DetailPanelTest : public ::testing::Test {
 protected:
  ~DetailPanelTest() override { SetTextTraceFile(std::nullopt); }

  void OpenScreen() {
    screen_.emplace(640, 480);
    InstallFont(kDefaultFont, BlockFont(16));
    InstallFont(kListFont, BlockFont(15));
    pen.currentFont = kDefaultFont;
    screen_->Fill(kPanelColor);
    SetTextTraceFile(dir_.File("trace.txt"));
  }

  // The texts traced since the last call.
  Lines Trace() {
    Lines lines = test::ReadTextTrace(dir_.File("trace.txt"));
    std::remove(dir_.File("trace.txt").c_str());
    return lines;
  }

  static TracedText At(int x, int y, int font, int color, const std::string& text) {
    return {x, y, font, color, text};
  }
  // A right-aligned text ends at x.
  static TracedText RightAt(int x, int y, int color, const std::string& text) {
    return At(x - kGlyphWidth * static_cast<int>(text.size()), y, kListFont, color, text);
  }

  test::ScratchDir dir_;
  std::optional<SmallScreen> screen_;
};

const test::TestHull kFrigate = {"Frigate",
                                 {{kHullPictureNumber, 5},
                                  {kHullTritanium, 20},
                                  {kHullDuranium, 10},
                                  {kHullMolybdenum, 30},
                                  {kHullFuel, 60},
                                  {kHullCrew, 80},
                                  {kHullEngines, 2},
                                  {kHullMass, 100},
                                  {kHullTech, 5},
                                  {kHullCargo, 40},
                                  {kHullTorpedoLaunchers, 1},
                                  {kHullBeams, 2},
                                  {kHullMoney, 150}}};

TEST_F(DetailPanelTest, ValuesOfOneHull) {
  ShipListFixture fixture({kFrigate});
  fixture.SetTrueHulls(1, {1});
  fixture.SetTrueHulls(6, {0, 1});
  AddAssignment(1, FindBasicFunction("Cloak"), kAllPlayers, 0, kAssignedToHull);
  OpenScreen();
  EXPECT_TRUE(ShowShipDetails(1));  // it has a function

  const Lines expected = {
      At(293, 19, 0, 15, "Frigate"),  RightAt(550, 54, 3, "100 kt"),
      RightAt(526, 70, 3, "2"),       RightAt(526, 86, 3, "5"),
      RightAt(526, 102, 3, "80"),     RightAt(550, 118, 3, "40 kt"),
      RightAt(550, 134, 3, "60 kt"),  At(380, 152, 3, 3, "2 beams, 1 torp launcher"),
      At(380, 168, 3, 3, "Frigate"),  At(380, 184, 3, 3, "99% damage"),
      At(380, 200, 3, 3, "1"),        At(292, 216, 3, 2, "Cloaking Device"),
      RightAt(461, 313, 3, "150 mc"), RightAt(460, 329, 3, "20 kt"),
      RightAt(460, 345, 3, "10 kt"),  RightAt(460, 361, 3, "30 kt"),
      RightAt(580, 313, 3, "2"),      RightAt(580, 329, 3, "2"),
      RightAt(580, 345, 3, "1"),      At(297, 400, 3, 3, "Race1"),
      At(297, 416, 3, 0, "Race2"),    At(297, 432, 3, 0, "Race3"),
      At(297, 448, 3, 0, "Race4"),    At(412, 400, 3, 0, "Race5"),
      At(412, 416, 3, 3, "Race6"),    At(412, 432, 3, 0, "Race7"),
      At(412, 448, 3, 0, "Race8"),    At(527, 400, 3, 0, "Race9"),
      At(527, 416, 3, 0, "Race10"),   At(527, 432, 3, 0, "Race11"),
  };
  EXPECT_EQ(Trace(), expected);
  for (int p = 1; p <= kPlayerCount; ++p)
    EXPECT_EQ(detailPanel.raceCanBuild[p], p == 1 || p == 6) << p;
  EXPECT_EQ(pen.currentFont, kDefaultFont);
  EXPECT_EQ(pen.textBackColor, -1);

  // The values stand on the panel colour: the mass field is cleared left of "100 kt"
  // and no picture leaves the frame empty.
  EXPECT_EQ(screen_->at(471, 60), kPanelColor);
  EXPECT_EQ(screen_->at(300, 60), kPanelColor);
}

// As many function lines as there is room for above y 280, the lines level with
// the function button narrower; with more, the last row counts the rest. Below the
// fuel burn line the lines start one row lower.
TEST_F(DetailPanelTest, FunctionLinesFitTheirRoom) {
  ShipListFixture fixture({{"Six"}, {"Four"}, {"Cloaker", {{kHullMass, 100}}}});
  for (const char* f : {"Boarding", "Gambling", "Tow", "Ramscoop", "Commander", "Academy"})
    AddAssignment(1, FindBasicFunction(f), kAllPlayers, 0, kAssignedToHull);
  for (const char* f : {"Boarding", "Gambling", "Tow", "Ramscoop"})
    AddAssignment(2, FindBasicFunction(f), kAllPlayers, 0, kAssignedToHull);
  AddAssignment(3, FindBasicFunction("Tow"), kAllPlayers, 0, kAssignedToHull);
  AddAssignment(3, FindBasicFunction("Cloak"), kAllPlayers, 0, kAssignedToHull);
  OpenScreen();
  struct Line {
    int y;
    bool wide;  // 325 pixels, else 298
    int color;
    std::string text;
  };
  struct Case {
    const char* what;
    int hull;
    int damage;
    bool fuelBurn;
    std::vector<Line> lines;
  };
  const std::vector<Case> cases = {
      {"six, room for four",
       1,
       0,
       false,
       {{216, true, 2, "Gambling"},
        {232, false, 2, "Ramscoop"},
        {248, false, 2, "Tractor Beam"},
        {264, false, 2, "... (+3 more)"}}},
      {"four fill the room",
       2,
       0,
       false,
       {{216, true, 2, "Gambling"},
        {232, false, 2, "Ramscoop"},
        {248, false, 2, "Tractor Beam"},
        {264, false, 2, "Boarding"}}},
      {"below the fuel burn line",
       1,
       0,
       true,
       {{232, false, 2, "Gambling"},
        {248, false, 2, "Ramscoop"},
        {264, false, 2, "... (+4 more)"}}},
      {"a failed function",
       3,
       5,
       false,
       {{216, true, 4, "Cloaking Device (damaged)"}, {232, false, 2, "Tractor Beam"}}},
  };
  for (const Case& c : cases) {
    ReleasePHostStores();
    if (c.fuelBurn) test::SetPHostOption("fuelusageperturnfor100kt", 4);
    // Off the panel's colour, so that the fields' background shows their width.
    screen_->Fill(0);
    ShipDescription ship = DescribeHull(c.hull);
    ship.damage = static_cast<int16_t>(c.damage);
    DrawShipDetails(ship);
    Lines shown;
    for (const TracedText& t : Trace()) {
      if (t.x == 292 && t.y >= 216 && t.y < 280) shown.push_back(t);
    }
    Lines expected;
    for (const Line& l : c.lines)
      expected.push_back(At(292, l.y, kListFont, l.color, l.text));
    EXPECT_EQ(shown, expected) << c.what;
    for (const Line& l : c.lines)
      EXPECT_EQ(screen_->at(600, l.y + 1) == kPanelColor, l.wide) << c.what << ", y " << l.y;
  }
}

// Whether the screen's function button is to be on: a function line, or functions
// that every hull has.
TEST_F(DetailPanelTest, AnswersWhetherTheHullHasFunctions) {
  ShipListFixture fixture({{"Tower"}, {"Plain"}});
  AddAssignment(1, FindBasicFunction("Tow"), kAllPlayers, 0, kAssignedToHull);
  OpenScreen();
  EXPECT_TRUE(ShowShipDetails(1));
  EXPECT_FALSE(ShowShipDetails(2));
  EXPECT_FALSE(ShowShipDetails(0));
  AddAssignment(kUniversalList, FindBasicFunction("Alchemy"), kAllPlayers, 0, kUniversal);
  EXPECT_TRUE(ShowShipDetails(2));
}

// In black and white every colour shows as its grey: the races that can build, the
// one thing their colour tells, stand further from the panel's grey than the races
// that cannot.
TEST_F(DetailPanelTest, RacesThatCanBuildStandOutInBlackAndWhite) {
  ShipListFixture fixture({kFrigate});
  fixture.SetTrueHulls(1, {1});
  OpenScreen();
  settings.optMono = true;
  ShowShipDetails(1);
  settings.optMono = false;
  auto colorOf = [](const Lines& lines, const std::string& race) {
    for (const TracedText& line : lines) {
      if (line.text == race) return line.color;
    }
    return -1;
  };
  const Lines lines = Trace();
  const int canBuild = colorOf(lines, "Race1");
  const int cannotBuild = colorOf(lines, "Race2");
  ASSERT_GE(canBuild, 0);
  ASSERT_GE(cannotBuild, 0);
  auto grey = [](int color) {
    const Rgb& rgb = palette.uiPalette[color];
    return (rgb.red + 2 * rgb.green + rgb.blue) / 4;
  };
  const int panel = grey(kPanelColor);
  EXPECT_GT(std::abs(grey(canBuild) - panel), std::abs(grey(cannotBuild) - panel))
      << "can build: colour " << canBuild << ", cannot: colour " << cannotBuild;
}

TEST_F(DetailPanelTest, LabelsFollowTheConfiguration) {
  ShipListFixture fixture({kFrigate});
  OpenScreen();
  struct Case {
    const char* what;
    int16_t fuelPerTurn;  // -1: no PHost configuration
    const char* queue;
    bool fuelBurn, pbps;
  };
  for (const Case& c : std::vector<Case>{{"no configuration", -1, "", false, true},
                                         {"PHost, PBP queue", 4, "PBP", true, true},
                                         {"PHost, PAL queue", 0, "PAL", false, false}}) {
    ReleasePHostStores();
    if (c.fuelPerTurn >= 0) {
      test::SetPHostOption("fuelusageperturnfor100kt", c.fuelPerTurn);
      config.phostConfig[kBuildQueueOffset] = 3;
      std::copy(c.queue, c.queue + 3, config.phostConfig + kBuildQueueOffset + 1);
    }
    DrawShipDetailLabels();
    Lines lines = Trace();
    ASSERT_GE(lines.size(), 16u) << c.what;
    EXPECT_EQ(lines[0], At(405, 54, 3, 2, "Mass:")) << c.what;
    EXPECT_EQ(lines[14], At(292, 297, 3, 15, "Resources:")) << c.what;
    EXPECT_EQ(lines[15], At(292, 384, 3, 15, "Races:")) << c.what;
    Lines rest(lines.begin() + 16, lines.end());
    Lines expected;
    if (c.fuelBurn) expected.push_back(At(292, 216, 3, 2, "Fuel burn:"));
    if (c.pbps) {
      for (const TracedText& s : {At(470, 297, 3, 15, "PBPs:"), At(475, 313, 3, 2, "Build:"),
                                  At(475, 329, 3, 2, "Kill:"), At(475, 345, 3, 2, "Scrap:")}) {
        expected.push_back(s);
      }
    }
    EXPECT_EQ(rest, expected) << c.what;
  }
}

TEST_F(DetailPanelTest, AHullLeavesNothingOfTheOneBefore) {
  // The battleship has a picture, a long name, long values and six functions for two
  // players; the probe has no picture, short values and one function for everybody.
  // Drawn after the battleship, the probe leaves the screen as if it had been drawn
  // alone.
  const std::vector<test::TestHull> hulls = {
      {"Long Range Battleship Mark IV",
       {{kHullPictureNumber, 5},
        {kHullMass, 12345},
        {kHullCrew, 2500},
        {kHullBeams, 10},
        {kHullFighterBays, 12},
        {kHullMoney, 20000}}},
      {"Probe", {{kHullPictureNumber, 6}, {kHullMass, 1}}},
  };
  ShipListFixture fixture(hulls, {{1005, tools::PackResource(SolidPicture())}});
  for (const char* f : {"Boarding", "Gambling", "Tow", "Ramscoop", "Commander", "Academy"})
    AddAssignment(1, FindBasicFunction(f), 0x0006, 0, kAssignedToHull);
  AddAssignment(2, FindBasicFunction("Tow"), kAllPlayers, 0, kAssignedToHull);
  fixture.SetTrueHulls(1, {1});
  fixture.SetTrueHulls(2, {2});
  OpenScreen();

  ShowShipDetails(1);
  EXPECT_EQ(screen_->at(kDetailPictureX + 50, kDetailPictureY + 40), 12);  // the picture
  EXPECT_EQ(Trace().size(), 33u);
  ShowShipDetails(2);
  std::vector<uint8_t> afterBoth;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x)
      afterBoth.push_back(screen_->at(x, y));

  screen_->Fill(kPanelColor);
  ShowShipDetails(2);
  int differing = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      if (screen_->at(x, y) != afterBoth[static_cast<size_t>(y) * 640 + x]) {
        if (differing++ < 5) ADD_FAILURE() << "pixel (" << x << ", " << y << ") differs";
      }
    }
  }
  EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace hullcat
