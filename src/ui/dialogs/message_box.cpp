/*
 * Shows a modal message and returns once it is confirmed. Without graphics the whole job goes to
 * the console form; otherwise MessageBox builds a window in its own stack frame, opens it, waits,
 * and takes it off the window stack by hand. The window stack, headed by ui.topWindow, is the
 * state shared between opening, taking off and the destructor.
 */
#include "ui/dialogs/message_box.h"

#include <algorithm>

#include "graphics/draw_state.h"
#include "graphics/graphics_mode.h"
#include "graphics/graphics_state.h"
#include "graphics/text.h"
#include "graphics/viewport.h"
#include "ui/dialogs/console_dialogs.h"
#include "ui/dialogs/dialog_texts.h"
#include "ui/dialogs/dialog_wait.h"
#include "ui/dialogs/message_window.h"
#include "ui/input_state.h"
#include "ui/ui_state.h"
#include "ui/widgets/button.h"
#include "ui/widgets/key_table.h"
#include "ui/window_stack.h"

namespace hullcat {

namespace {

constexpr int kMinTextWidth = 120;
constexpr int kMaxTextWidth = 440;
constexpr int kWindowExtraWidth = 45;
constexpr int kButtonRoom = 30;
constexpr int16_t kMessageFrameColor = 65;
constexpr int kOkLeft = 280;
constexpr int kOkAboveBottom = 40;
constexpr int kOkWidth = 80;
constexpr int kOkHeight = 25;

const char* const kOutOfMemoryText = "Out of memory";

// The box lives in this function's frame: it leaves the stack without being
// deleted, and what it covered is painted again.
void TakeOffStack(MessageWindow& window) {
  // Clipping to the box's own rectangle limits the repaint to what the box covered.
  SetClip(window.left, window.top, window.right, window.bottom);
  HidePointer();
  // This relies on the box being the topmost window at this point.
  ui.topWindow = window.below;
  window.below = nullptr;
  window.SetState(sfVisible, false);
  if (ui.topWindow != nullptr) RepaintStack(ui.topWindow);
  ResetClip();
  ForceMouseEvent();
}

// The box's width after the text's width in the default font.
int BoxWidth(const MessageText& message) {
  // TextWidth measures in the current font, so the font is set first. A text 200 pixels wide gives
  // 245; a very short one gives 120 + 45 = 165.
  pen.currentFont = kDefaultFont;
  return std::clamp(TextWidth(message.view()), kMinTextWidth, kMaxTextWidth) + kWindowExtraWidth;
}

}  // namespace

MessageBoxWindow::MessageBoxWindow(const MessageText& text, std::string_view windowTitle)
    : MessageWindow(BoxWidth(text), kButtonRoom, MessageTitle(windowTitle), &text,
                    kMessageFrameColor, kDefaultFont) {
  // The base constructor has already computed `bottom` from the wrapped text, so the button can be
  // placed against it.
  Insert(this,
         new Button(cmOk, kOkLeft, bottom - kOkAboveBottom, kOkWidth, kOkHeight, "OK", 0, kbSpace));
  Insert(this, new KeyTable());
}

MessageBoxWindow::~MessageBoxWindow() {
  // Walking the links rather than the windows lets the head and an inner entry be unlinked the
  // same way. After TakeOffStack the walk finds nothing.
  for (Window** link = &ui.topWindow; *link != nullptr; link = &(*link)->below) {
    if (*link == this) {
      *link = below;
      below = nullptr;
      break;
    }
  }
}

void MessageBox(std::string_view text, std::string_view title) {
  if (!graphics.graphicsActive) {
    ConsoleMessageBox(text, title);
    return;
  }
  // Declared before the window, hence destroyed after it, as the window keeps a pointer to it.
  const MessageText message(text);
  MessageBoxWindow window(message, title);
  OpenWindow(&window, true);
  WaitForOkOrCancel(true);
  TakeOffStack(window);
}

void ShowOutOfMemory() {
  MessageBox(kOutOfMemoryText, "");
}

}  // namespace hullcat
