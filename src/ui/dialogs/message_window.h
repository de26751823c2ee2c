// The frame window of the message and question boxes: the message wrapped in its
// interior, the window centred on the screen and as high as the wrapped text needs.
//
// For `width` and `extraHeight` (room for the buttons) the text is laid out for
// width - 40 pixels in `font`; with n lines the window is
//   left = (640 - width) / 2, top = 210 - 10 n - extraHeight / 2,
//   right = left + width, bottom = top + lineHeight(font) n + 55 + extraHeight.
// The text starts 20 pixels from the left and 35 from the top; at most 99 lines are
// drawn.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/dialogs/word_wrap.h"
#include "ui/frame_window.h"

namespace hullcat {

// The line height of the message layout for a font slot: 20, 16, 12 and 15 pixels
// for the fonts 0 to 3 (16 for any other).
int MessageLineHeight(uint8_t font);

class MessageWindow : public FrameWindow {
 public:
  // The message must outlive the window.
  MessageWindow(int width, int extraHeight, std::string_view title, const MessageText* message,
                int16_t frameColor, uint8_t font);

  void DrawInterior() override;

  const MessageText* message;
  int16_t wrapWidth;
  uint8_t font;
};

}  // namespace hullcat
