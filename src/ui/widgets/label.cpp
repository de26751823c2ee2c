/*
 * Draws one line of text in a box of fixed height, setting the pen afresh on each draw.
 */
#include "ui/widgets/label.h"

#include "graphics/draw_state.h"
#include "graphics/text.h"

namespace hullcat {

namespace {

constexpr int kLabelHeight = 10;

}  // namespace

Label::Label(int x1, int y1, int x2, std::string_view labelText, uint8_t labelStyle)
    : View(x1, y1, x2, y1 + kLabelHeight, 0), style(labelStyle), text(labelText) {}

void Label::Draw() {
  pen.textAlignH = 0;
  pen.textAlignV = 0;
  pen.currentFont = style == kLabelListFont ? kListFont : kDefaultFont;
  pen.drawColor = 0;
  pen.textAccentColor = 1;
  DrawTextFitted(left, top, right - left, text.view());
  // Views that choose no font themselves, such as buttons of normal height, draw with the one left
  // here.
  pen.currentFont = kDefaultFont;
}

}  // namespace hullcat
