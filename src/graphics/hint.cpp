/*
 * Draws a text bubble over the screen after copying the rows beneath it to off-screen rows, and
 * removes it by copying them back. There is one save area, so a bubble has to be hidden, with the
 * y it was shown at, before the next one appears.
 */
#include "graphics/hint.h"

#include <string>

#include "graphics/display_settings.h"
#include "graphics/draw_state.h"
#include "graphics/drawing.h"
#include "graphics/graphics_mode.h"
#include "graphics/palette.h"
#include "graphics/text.h"

namespace hullcat {

namespace {

constexpr int kMaxHintTextWidth = 600;
constexpr int kBubblePadding = 3;
constexpr int kBubbleBottom = 11;
constexpr int kScreenRight = 639;
constexpr uint8_t kHintBackground16 = 0x9F;  // checkerboard of white and yellow
constexpr int kTextInsetX = 2;
constexpr int kTextInsetY = 1;

}  // namespace

void ShowHint(int x, int y, std::string_view text) {
  if (!displaySettings.extendedUi) return;
  pen.currentFont = kHintFont;
  pen.textAlignH = 0;
  pen.textAlignV = 0;
  std::string shown(text);
  // TextWidth measures in the current font, so the hint font has to be selected before this loop.
  while (!shown.empty() && TextWidth(shown) > kMaxHintTextWidth)
    shown.pop_back();
  const int w = TextWidth(shown) + kBubblePadding;
  // A text 600 pixels wide gives w = 603, so a bubble asked for at x = 100 moves to 36.
  if (x + w > kScreenRight) x = kScreenRight - w;

  // Has to come before the fill, or the bubble itself would be saved. It fills 12 rows, y to y +
  // 11, well within the 19 saved.
  CopyScreenRows(y, kHintSaveRow, kHintSavedRows);
  if (Uses256Colors()) {
    pen.drawColor = kHintBackground256;
    FillRectPattern(x, y, x + w, y + kBubbleBottom, kHintBackground256);
  } else {
    FillRect(x, y, x + w, y + kBubbleBottom, kHintBackground16);
  }
  pen.drawColor = 0;
  pen.textAccentColor = kDefaultAccentColor;
  DrawRect(x, y, x + w, y + kBubbleBottom);
  OutTextXY(x + kTextInsetX, y + kTextInsetY, shown);
  pen.currentFont = kDefaultFont;
}

void HideHint(int y) {
  if (!displaySettings.extendedUi) return;
  CopyScreenRows(kHintSaveRow, y, kHintSavedRows);
}

}  // namespace hullcat
