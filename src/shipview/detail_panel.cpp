#include "shipview/detail_panel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "config/host_stores.h"
#include "graphics/draw_state.h"
#include "graphics/drawing.h"
#include "graphics/picture.h"
#include "graphics/text.h"
#include "graphics/viewport.h"
#include "hullfunc/function_queries.h"
#include "shipview/ship_details.h"
#include "util/program_settings.h"

namespace hullcat {

DetailPanelState detailPanel;

namespace {

enum Align : uint8_t { kLeft = 0, kRight = 2 };

constexpr uint8_t kLabelColor = 2;
constexpr uint8_t kHeadingColor = 15;
constexpr uint8_t kValueColor = 3;
constexpr uint8_t kNameColor = 15;
constexpr uint8_t kCanBuildColor = 3;
// In black and white the green is a grey nearer the panel's than black is: the
// races that can build are white there, so that they still stand out.
constexpr uint8_t kCanBuildMonoColor = 15;
constexpr uint8_t kCannotBuildColor = 0;

struct Label {
  int x, y;
  uint8_t color;
  const char* text;
};

constexpr Label kFigureLabels[] = {
    {405, 54, kLabelColor, "Mass:"},         {405, 70, kLabelColor, "Engines:"},
    {405, 86, kLabelColor, "Tech:"},         {405, 102, kLabelColor, "Crew:"},
    {405, 118, kLabelColor, "Cargo:"},       {405, 134, kLabelColor, "Fuel:"},
    {292, 152, kLabelColor, "Weapons:"},     {292, 168, kLabelColor, "Short Name:"},
    {292, 184, kLabelColor, "Mine Hit:"},    {292, 200, kLabelColor, "Hull ID:"},
    {297, 313, kLabelColor, "Money:"},       {297, 329, kLabelColor, "Tritanium:"},
    {297, 345, kLabelColor, "Duranium:"},    {297, 361, kLabelColor, "Molybdenum:"},
    {292, 297, kHeadingColor, "Resources:"}, {292, 384, kHeadingColor, "Races:"},
};
constexpr Label kFuelBurnLabel = {292, 216, kLabelColor, "Fuel burn:"};
constexpr Label kPriorityPointLabels[] = {
    {470, 297, kHeadingColor, "PBPs:"},
    {475, 313, kLabelColor, "Build:"},
    {475, 329, kLabelColor, "Kill:"},
    {475, 345, kLabelColor, "Scrap:"},
};

struct Field {
  int x, y, width;
  Align align;
};

constexpr Field kNameField = {293, 19, 325, kLeft};
constexpr Field kMassField = {550, 54, 80, kRight};
constexpr Field kEnginesField = {526, 70, 56, kRight};
constexpr Field kTechField = {526, 86, 76, kRight};
constexpr Field kCrewField = {526, 102, 76, kRight};
constexpr Field kCargoField = {550, 118, 80, kRight};
constexpr Field kFuelField = {550, 134, 80, kRight};
constexpr Field kWeaponsField = {380, 152, 240, kLeft};
constexpr Field kShortNameField = {380, 168, 180, kLeft};
constexpr Field kMineHitField = {380, 184, 120, kLeft};
constexpr Field kHullIdField = {380, 200, 80, kLeft};
constexpr Field kFuelBurnField = {380, 216, 240, kLeft};
constexpr Field kMoneyField = {461, 313, 80, kRight};
constexpr Field kTritaniumField = {460, 329, 80, kRight};
constexpr Field kDuraniumField = {460, 345, 80, kRight};
constexpr Field kMolybdenumField = {460, 361, 80, kRight};
constexpr Field kPbpBuildField = {580, 313, 60, kRight};
constexpr Field kPbpKillField = {580, 329, 60, kRight};
constexpr Field kPbpScrapField = {580, 345, 60, kRight};

// The function lines start at x 292 below "Hull ID:", or one line lower below the
// fuel burn line, and go down to y 280, 16 pixels each; the lines level with the
// function button (the last three rows of room) are narrower, to stay clear of it.
constexpr int kFunctionLineX = 292;
constexpr int kFunctionLinesTop = 216;
constexpr int kFunctionLinesTopBelowFuelBurn = 232;
constexpr int kFunctionLineHeight = 16;
constexpr int kFunctionAreaBottom = 280;
constexpr int kFunctionLineWidth = 325;
constexpr int kFunctionButtonClearance = 27;
constexpr int kFunctionNarrowLineWidth = kFunctionLineWidth - kFunctionButtonClearance;
constexpr int kNarrowFunctionRows = 3;
constexpr uint8_t kFunctionLineColor = 2;
constexpr uint8_t kDamagedFunctionColor = 4;

// Below the function lines: the full width down to y 260, then clear of the function
// button down to y 280.
constexpr int kClearRightWide = 617;
constexpr int kClearWideBottom = 260;
constexpr int kClearRightNarrow = 590;
constexpr int kClearNarrowBottom = 280;

// Races in three columns of four rows.
constexpr int kRaceColumnX[] = {297, 412, 527};
constexpr int kRaceColumnWidth[] = {115, 115, 105};
constexpr int kRacesTop = 400;
constexpr int kRaceRowHeight = 16;
constexpr int kRacesPerColumn = 4;

void DrawLabel(const Label& label) {
  pen.drawColor = label.color;
  OutTextXY(label.x, label.y, label.text);
}

void DrawField(const Field& field, const std::string& text) {
  pen.textAlignH = field.align;
  DrawTextField(field.x, field.y, field.width, text);
  pen.textAlignH = kLeft;
}

void DrawHullPicture(const ShipDetails& t) {
  const bool drawn =
      t.pictureResource != 0 && DrawPictureResource(kDetailPictureX, kDetailPictureY,
                                                    static_cast<uint16_t>(t.pictureResource), true);
  // A hull without a picture shows the empty frame, not the previous hull's picture.
  if (!drawn) {
    FillRect(kDetailPictureX, kDetailPictureY, kDetailPictureRight, kDetailPictureBottom,
             kPanelColor);
  }
}

// The lines from `top` down as far as there is room; with more lines than rows of
// room, the last row counts the ones left out. Function lines get the panel
// background too, so that a line of the new hull does not mix with a longer line
// the previous hull left at the same place. Gives the y below the last line.
int DrawFunctionLines(const std::vector<FunctionLine>& lines, int top) {
  const int count = static_cast<int>(lines.size());
  const int rows = (kFunctionAreaBottom - top) / kFunctionLineHeight;
  const int shown = count <= rows ? count : rows - 1;
  int y = top;
  for (int i = 1; i <= shown; ++i) {
    const FunctionLine& line = lines[static_cast<size_t>(i - 1)];
    const int width =
        i > rows - kNarrowFunctionRows ? kFunctionNarrowLineWidth : kFunctionLineWidth;
    pen.drawColor = line.damaged ? kDamagedFunctionColor : kFunctionLineColor;
    DrawTextField(kFunctionLineX, y, width, line.text);
    y += kFunctionLineHeight;
  }
  if (count > rows) {
    pen.drawColor = kFunctionLineColor;
    DrawTextField(kFunctionLineX, y, kFunctionNarrowLineWidth, MoreFunctionsText(count - shown));
    y += kFunctionLineHeight;
  }
  return y;
}

void ClearBelowFunctionLines(int y) {
  if (y < kClearWideBottom) {
    FillRect(kFunctionLineX, y, kClearRightWide, kClearWideBottom, kPanelColor);
    y = kClearWideBottom;
  }
  if (y < kClearNarrowBottom)
    FillRect(kFunctionLineX, y, kClearRightNarrow, kClearNarrowBottom, kPanelColor);
}

void DrawRaces(const ShipDetails& t) {
  pen.textBackColor = kNoTextBackground;
  for (int p = 1; p <= kPlayerCount; ++p) {
    const RaceEntry& race = t.races[p - 1];
    const int column = (p - 1) / kRacesPerColumn;
    const int row = (p - 1) % kRacesPerColumn;
    detailPanel.raceCanBuild[p] = race.canBuild;
    const uint8_t canBuildColor = settings.optMono ? kCanBuildMonoColor : kCanBuildColor;
    pen.drawColor = race.canBuild ? canBuildColor : kCannotBuildColor;
    DrawTextField(kRaceColumnX[column], kRacesTop + row * kRaceRowHeight, kRaceColumnWidth[column],
                  race.adjective);
  }
}

}  // namespace

void DrawShipDetailLabels() {
  pen.currentFont = kListFont;
  pen.textAlignH = kLeft;
  pen.textAlignV = 0;
  pen.textBackColor = kNoTextBackground;
  for (const Label& label : kFigureLabels)
    DrawLabel(label);
  if (HasFuelUsagePerTurnOrFight()) DrawLabel(kFuelBurnLabel);
  if (UsesPbpBuildQueue()) {
    for (const Label& label : kPriorityPointLabels)
      DrawLabel(label);
  }
  pen.currentFont = kDefaultFont;
}

bool DrawShipDetails(const ShipDescription& ship) {
  Viewport saved;
  SaveViewport(saved);
  const ShipDetails t = ComposeShipDetails(ship);
  pen.textAlignH = kLeft;
  pen.textAlignV = 0;
  pen.textBackColor = kPanelColor;

  pen.currentFont = kDefaultFont;
  pen.drawColor = kNameColor;
  DrawField(kNameField, t.name);
  DrawHullPicture(t);

  pen.currentFont = kListFont;
  pen.drawColor = kValueColor;
  DrawField(kMassField, t.mass.text);
  DrawField(kEnginesField, t.engines.text);
  DrawField(kTechField, t.tech.text);
  DrawField(kCrewField, t.crew.text);
  DrawField(kCargoField, t.cargo.text);
  DrawField(kFuelField, t.fuel.text);
  DrawField(kWeaponsField, t.weapons);
  DrawField(kShortNameField, t.shortName);
  DrawField(kMineHitField, t.mineHit.text);
  DrawField(kHullIdField, t.hullId.text);
  if (t.showFuelBurn) DrawField(kFuelBurnField, t.fuelBurn);

  const int y = DrawFunctionLines(
      t.functions.lines, t.showFuelBurn ? kFunctionLinesTopBelowFuelBurn : kFunctionLinesTop);
  ClearBelowFunctionLines(y);

  pen.drawColor = kValueColor;
  DrawField(kMoneyField, t.money.text);
  DrawField(kTritaniumField, t.tritanium.text);
  DrawField(kDuraniumField, t.duranium.text);
  DrawField(kMolybdenumField, t.molybdenum.text);
  if (t.showPriorityPoints) {
    DrawField(kPbpBuildField, t.pbpBuild.text);
    DrawField(kPbpKillField, t.pbpKill.text);
    DrawField(kPbpScrapField, t.pbpScrap.text);
  }

  DrawRaces(t);
  RestoreViewport(saved);
  pen.currentFont = kDefaultFont;
  pen.textBackColor = kNoTextBackground;
  return !t.functions.lines.empty() || HasHullFunctionData();
}

bool ShowShipDetails(int hull) {
  return DrawShipDetails(DescribeHull(hull));
}

void ResetDetailPanel() {
  detailPanel = {};
}

}  // namespace hullcat
