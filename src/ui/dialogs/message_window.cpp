/*
 * Sizes a message window from its wrapped text and draws that text inside it. The constructor
 * counts the lines and derives the rectangle from them; DrawInterior later wraps the same text
 * again with the same font and width, so the drawn lines match the height reserved for them.
 */
#include "ui/dialogs/message_window.h"

#include <iterator>

#include "graphics/draw_state.h"
#include "graphics/pen_guard.h"
#include "graphics/text.h"

namespace hullcat {

namespace {

constexpr int kScreenWidth = 640;
constexpr int kCentreTop = 210;
constexpr int kTopPerLine = 10;
constexpr int kTextMargin = 20;
constexpr int kTextTop = 35;
constexpr int kFrameHeight = 55;
constexpr int kMaxDrawnLines = 99;
constexpr int16_t kMessageFill = 2;
constexpr int kLineHeights[] = {20, 16, 12, 15};
constexpr int kOtherLineHeight = 16;

struct Layout {
  int left, top, right, bottom;
};

Layout LayOut(int width, int extraHeight, const MessageText* message, uint8_t font) {
  int lines = 0;
  {
    // Measuring needs the window's font in the shared pen; the guard puts the pen back at the end
    // of this block.
    const PenGuard keep;
    pen.currentFont = font;
    lines = CountWrappedLines(width - 2 * kTextMargin, message->view());
  }
  Layout layout;
  // Three lines in font 0 with extraHeight 30 give top = 210 - 30 - 15 = 165 and bottom = 165 + 60
  // + 55 + 30 = 310.
  layout.top = kCentreTop - kTopPerLine * lines - extraHeight / 2;
  layout.left = (kScreenWidth - width) / 2;
  layout.right = layout.left + width;
  layout.bottom = layout.top + MessageLineHeight(font) * lines + kFrameHeight + extraHeight;
  return layout;
}

}  // namespace

int MessageLineHeight(uint8_t font) {
  return font < std::size(kLineHeights) ? kLineHeights[font] : kOtherLineHeight;
}

MessageWindow::MessageWindow(int width, int extraHeight, std::string_view windowTitle,
                             const MessageText* text, int16_t frame, uint8_t textFont)
    : FrameWindow(0, 0, 0, 0, windowTitle, frame, kMessageFill),
      message(text),
      wrapWidth(static_cast<int16_t>(width)),
      font(textFont) {
  const Layout layout = LayOut(width, extraHeight, message, font);
  left = static_cast<int16_t>(layout.left);
  top = static_cast<int16_t>(layout.top);
  right = static_cast<int16_t>(layout.right);
  bottom = static_cast<int16_t>(layout.bottom);
}

void MessageWindow::DrawInterior() {
  pen.drawColor = 0;
  pen.textAlignH = 0;
  pen.textAlignV = 0;
  pen.textAccentColor = 1;
  pen.currentFont = font;
  // The margins taken off here must equal those in LayOut, or the text would wrap into a different
  // number of lines than the window was sized for.
  DrawWrapped(left + kTextMargin, top + kTextTop, MessageLineHeight(font),
              wrapWidth - 2 * kTextMargin, kMaxDrawnLines, message->view());
  pen.currentFont = kDefaultFont;
}

}  // namespace hullcat
