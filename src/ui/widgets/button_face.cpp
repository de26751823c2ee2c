/*
 * Picks a style record by set and state, adjusts a copy for the colour mode and the capture, and
 * paints the face from the outside in. DrawButtonFace asks ButtonFaceFor for the finished style,
 * then steps its rectangle inwards past outline and bevels and fills what is left. Colours, font
 * and alignment reach the drawing calls through the shared pen.
 */
#include "ui/widgets/button_face.h"

#include "graphics/draw_state.h"
#include "graphics/drawing.h"
#include "graphics/graphics_mode.h"
#include "graphics/text.h"
#include "ui/ui_state.h"
#include "ui/view.h"
#include "util/program_settings.h"

namespace hullcat {

namespace {

constexpr int16_t N = kNoBevelColor;
constexpr int kSets = 3;
constexpr int kStates = 6;
// Set 0 takes these fills in 256-colour mode.
constexpr uint8_t kFill256Unmarked = 57;
constexpr uint8_t kFill256Marked = 60;
constexpr int kSmallButtonHeight = 15;
// The shade of a captured button: colours from 48 on get one lighter; a dark edge
// only below 62.
constexpr int16_t kFirstShadedColor = 48;
constexpr int16_t kLastShadedDarkColor = 61;
constexpr int kLabelIndent = 8;
constexpr uint8_t kDefaultOutlineColor = 0;

// clang-format off
constexpr ButtonFaceStyle kStyles[kSets][kStates] = {
  {
    {1, {{15, 0}}, 2, 6, 7, 0, 1, 0, 1},
    {1, {{0, 2}}, 2, 6, 7, 0, 1, 1, 2},
    {1, {{15, 0}}, 2, 0, 1, 6, 7, 0, 1},
    {1, {{0, 15}}, 0, 6, 8, 1, 1, 0, 1},
    {1, {{0, 2}}, 0, 6, 8, 1, 1, 1, 2},
    {1, {{0, 15}}, 0, 1, 1, 6, 8, 0, 1},
  },
  {
    {2, {{15, 0}, {59, 54}}, 57, 6, 7, 0, 1, 0, 1},
    {3, {{0, 51}, {61, N}, {59, N}}, 57, 6, 7, 0, 1, 1, 2},
    {2, {{15, 0}, {59, 54}}, 57, 0, 1, 6, 7, 0, 1},
    {3, {{0, 15}, {54, 61}, {57, 60}}, 60, 6, 128, 0, 1, 1, 2},
    {3, {{48, 63}, {53, N}, {55, N}}, 60, 6, 128, 0, 1, 2, 3},
    {3, {{0, 15}, {54, 61}, {57, 60}}, 60, 0, 1, 6, 128, 1, 2},
  },
  {
    {3, {{15, 0}, {61, 51}, {59, 54}}, 57, 6, 7, 0, 1, 0, 1},
    {4, {{0, 51}, {15, 54}, {61, N}, {59, N}}, 57, 6, 7, 0, 1, 1, 2},
    {3, {{15, 0}, {61, 51}, {59, 54}}, 57, 0, 1, 6, 7, 0, 1},
    {4, {{0, 15}, {51, 62}, {54, 61}, {57, 60}}, 60, 6, 128, 0, 1, 1, 2},
    {4, {{48, 63}, {51, 61}, {53, N}, {55, N}}, 60, 6, 128, 0, 1, 2, 3},
    {4, {{0, 15}, {51, 62}, {54, 61}, {57, 60}}, 60, 0, 1, 6, 128, 1, 2},
  },
};
// clang-format on

int16_t Shaded(int16_t color, int16_t limit) {
  // With limit 61, colour 54 becomes 55, while 62 and anything below 48 stay as they are.
  return color >= kFirstShadedColor && color <= limit ? static_cast<int16_t>(color + 1) : color;
}

}  // namespace

int ButtonStateIndex(uint16_t state) {
  int index = (state & bfMarked) != 0 ? 3 : 0;
  // Disabled wins over pressed: a marked button gives 3 + 2 = 5 when disabled, even if bfPressed
  // is set too, and 3 + 1 = 4 when only pressed.
  if ((state & sfDisabled) != 0) {
    index += 2;
  } else if ((state & bfPressed) != 0) {
    index += 1;
  }
  return index;
}

const ButtonFaceStyle& ButtonFaceRecord(int set, int stateIndex) {
  // An index out of range falls back to 0, so a bad ui.buttonStyleSet cannot read past the table.
  if (set < 0 || set >= kSets) set = 0;
  if (stateIndex < 0 || stateIndex >= kStates) stateIndex = 0;
  return kStyles[set][stateIndex];
}

ButtonFaceStyle ButtonFaceFor(int height, uint16_t state) {
  const int index = ButtonStateIndex(state);
  // Strictly greater: a height of 15 still takes set 0, and 16 is the first to use the chosen set.
  const bool tall256 = Uses256Colors() && height > kSmallButtonHeight;
  // This must be a copy, because the changes below would otherwise be aimed at the constant table.
  ButtonFaceStyle style = ButtonFaceRecord(tall256 ? ui.buttonStyleSet : 0, index);
  if (!Uses256Colors()) return style;
  // The fill is replaced before the shading, so a captured small button that is not marked goes
  // from 57 to 58.
  if (!tall256) style.fill = index >= 3 ? kFill256Marked : kFill256Unmarked;
  if ((state & sfCaptured) != 0) {
    for (int i = 0; i < style.levels; ++i) {
      style.bevels[i].light = Shaded(style.bevels[i].light, 255);
      if (style.bevels[i].dark != kNoBevelColor) {
        style.bevels[i].dark = Shaded(style.bevels[i].dark, kLastShadedDarkColor);
      }
    }
    style.fill = static_cast<uint8_t>(Shaded(style.fill, 255));
  }
  return style;
}

void DrawButtonFace(int left, int top, int right, int bottom, std::string_view label,
                    uint16_t state) {
  if ((state & bfInvisible) != 0) return;
  const ButtonFaceStyle style = ButtonFaceFor(bottom - top, state);

  // These four shrink with each layer, while the parameters keep the outer rectangle that the
  // label is placed by.
  int l = left, t = top, r = right, b = bottom;
  if ((state & bfDefault) != 0) {
    pen.drawColor = kDefaultOutlineColor;
    DrawRect(l, t, r, b);
    ++l;
    ++t;
    --r;
    --b;
  }
  for (int i = 0; i < style.levels; ++i) {
    const BevelLevel& level = style.bevels[i];
    pen.drawColor = static_cast<uint8_t>(level.light);
    HLine(l, t, r);
    VLine(l, t, b);
    // Left and top move in before the dark edges are drawn, so the light lines keep the upper
    // right and lower left corners.
    ++l;
    ++t;
    // Without a dark edge, right and bottom stay put, and the next level or the fill reaches out
    // to them.
    if (level.dark != kNoBevelColor) {
      pen.drawColor = static_cast<uint8_t>(level.dark);
      HLine(l, b, r);
      VLine(r, t, b);
      --r;
      --b;
    }
  }
  pen.drawColor = style.fill;
  SetFillPattern(kSolidPattern);
  FillRectPattern(l, t, r, b, style.fill);

  pen.drawColor = settings.optMono ? style.monoText : style.text;
  pen.textAccentColor = settings.optMono ? style.monoAccent : style.accent;
  pen.textAlignV = 1;
  // The label offset sinks the text with the face: top 10, bottom 30 and dy 2 give y 22.
  const int y = (top + bottom) / 2 + style.dy;
  int x;
  if ((state & bfLeftLabel) != 0) {
    pen.textAlignH = 0;
    x = left + kLabelIndent + style.dx;
  } else {
    pen.textAlignH = 1;
    x = (left + right) / 2 + 1 + style.dx;
  }
  // Strictly less, unlike the choice of set: a button of height 15 uses set 0 but not the hint
  // font.
  if (bottom - top < kSmallButtonHeight) pen.currentFont = kHintFont;
  OutTextXY(x, y, label);
  pen.currentFont = kDefaultFont;
  pen.textAlignH = 0;
  pen.textAlignV = 0;
}

}  // namespace hullcat
