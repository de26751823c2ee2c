#include "componentview/component_panel.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "componentview/component_screen.h"
#include "graphics/bar_chart.h"
#include "graphics/draw_state.h"
#include "graphics/drawing.h"
#include "graphics/pen_guard.h"
#include "graphics/text.h"
#include "shiplist/ship_list.h"
#include "util/strings.h"

namespace hullcat {

namespace {

enum Align : uint8_t { kLeft = 0, kRight = 2 };

constexpr uint8_t kNameColor = 15;
constexpr uint8_t kHeadingColor = 15;
constexpr uint8_t kLabelColor = 2;
constexpr uint8_t kValueColor = 3;
constexpr BarColors kBarColors = {kValueColor, kComponentPanelColor};

constexpr int kLineHeight = 16;
constexpr int kNameX = 20, kNameY = 235, kNameWidth = 600;

// Left: the costs as the hull panel lays out its resources (heading, then indented
// labels with the values right-aligned), the other figures below them.
constexpr int kHeadingY = 267;
constexpr int kCostHeadingX = 21;
constexpr int kCostLabelX = 26;
constexpr int kFirstLineY = kHeadingY + kLineHeight;
constexpr int kFiguresY = kFirstLineY + 4 * kLineHeight + 8;
constexpr int kFigureLabelX = 21;
constexpr int kValueRight = 200, kValueWidth = 100;

// Right: the chart, a row per bar: its label, its track, its number at the right.
// The track runs from after the longest label to where the widest number the bars
// can have (32 bits for fuel use, 16 for power) would start.
constexpr int kBarsHeadingX = 241;
constexpr int kBarLabelX = 246;
constexpr int kLabelGap = 8;
constexpr int kValueGap = 10;
constexpr int kTrackTop = 2, kTrackBottom = 12;  // within the row
constexpr int kBarValueRight = 619, kBarValueWidth = 100;

void DrawLabel(int x, int y, uint8_t color, const std::string& text) {
  pen.textAlignH = kLeft;
  pen.drawColor = color;
  OutTextXY(x, y, text);
}

void DrawValue(int right, int y, int width, const std::string& text) {
  pen.textAlignH = kRight;
  pen.drawColor = kValueColor;
  DrawTextFitted(right, y, width, text);
  pen.textAlignH = kLeft;
}

void DrawCosts(const ComponentDetails& d) {
  DrawLabel(kCostHeadingX, kHeadingY, kHeadingColor, d.costHeading);
  const struct {
    const char* label;
    const ComponentFigure& figure;
  } costs[] = {{"Money:", d.money},
               {"Tritanium:", d.tritanium},
               {"Duranium:", d.duranium},
               {"Molybdenum:", d.molybdenum}};
  int y = kFirstLineY;
  for (const auto& cost : costs) {
    DrawLabel(kCostLabelX, y, kLabelColor, cost.label);
    DrawValue(kValueRight, y, kValueWidth, cost.figure.text);
    y += kLineHeight;
  }
  y = kFiguresY;
  for (const LabelledFigure& f : d.figures) {
    DrawLabel(kFigureLabelX, y, kLabelColor, f.label);
    DrawValue(kValueRight, y, kValueWidth, f.figure.text);
    y += kLineHeight;
  }
}

void DrawBars(const ComponentDetails& d) {
  DrawLabel(kBarsHeadingX, kHeadingY, kHeadingColor, d.barsHeading);
  int labelWidth = 0;
  for (const ComponentBar& bar : d.bars)
    labelWidth = std::max(labelWidth, TextWidth(bar.label));
  const int trackLeft = kBarLabelX + labelWidth + kLabelGap;
  const int64_t widest = d.kind == kComponentEngine ? UINT32_MAX : UINT16_MAX;
  const int trackRight = kBarValueRight - TextWidth(FormatNumber(widest)) - kValueGap;
  const int trackLength = BarTrackLength(trackLeft, trackRight);
  int y = kFirstLineY;
  for (const ComponentBar& bar : d.bars) {
    DrawLabel(kBarLabelX, y, kLabelColor, bar.label);
    DrawBar(trackLeft, y + kTrackTop, trackRight, y + kTrackBottom,
            BarLength(bar.figure.value, bar.largest, trackLength), kBarColors);
    DrawValue(kBarValueRight, y, kBarValueWidth, bar.figure.text);
    y += kLineHeight;
  }
}

}  // namespace

void DrawComponentPanel(const ComponentDetails& details) {
  const PenGuard keep;
  for (const ScreenBox& b : {kComponentNameBox, kComponentFiguresBox})
    FillRect(b.left, b.top, b.right, b.bottom, kComponentPanelColor);
  pen.textAlignV = 0;
  pen.textBackColor = kNoTextBackground;
  // The soft edge pixels of the glyphs in the panel's own colour, as on the hull panel.
  pen.textAccentColor = kComponentPanelColor;
  pen.currentFont = kDefaultFont;
  pen.drawColor = kNameColor;
  DrawTextFitted(kNameX, kNameY, kNameWidth, details.name);
  pen.currentFont = kListFont;
  DrawCosts(details);
  DrawBars(details);
}

}  // namespace hullcat
