/*
 * Asks for one line of text, choosing between console and window by whether graphics mode is
 * active. The window path builds the parts, opens the window, waits for a decision and copies the
 * text back on OK alone.
 */
#include "ui/dialogs/input_box.h"

#include "graphics/graphics_mode.h"
#include "graphics/graphics_state.h"
#include "platform/host/console.h"
#include "ui/dialogs/console_dialogs.h"
#include "ui/dialogs/dialog_wait.h"
#include "ui/widgets/key_table.h"
#include "ui/widgets/label.h"
#include "ui/window_stack.h"

namespace hullcat {

namespace {

constexpr int kCentre = 320;
constexpr int kFrameLeftOfCentre = 15;
constexpr int kTop = 190;
constexpr int kBottom = 290;
constexpr int kPromptTop = 220;
constexpr int kPromptRight = 1000;  // the prompt is clipped by the screen
constexpr int kLineTop = 250;
constexpr int16_t kFrameColor = 97;
constexpr int16_t kFillColor = 2;

}  // namespace

InputWindow MakeInputWindow(std::string_view text, int maxLength, std::string_view title,
                            std::string_view prompt, int width, uint16_t flags) {
  // A width of 200 puts the line at x 220 to 420 and the frame at 205 to 435.
  const int half = width / 2;
  InputWindow parts;
  auto* window =
      new FrameWindow(kCentre - kFrameLeftOfCentre - half, kTop,
                      kCentre + kFrameLeftOfCentre + half, kBottom, title, kFrameColor, kFillColor);
  auto* line = new InputLine(kCentre - half, kLineTop, kCentre + half, maxLength, 0, flags, 0);
  // Both parts are required; if one is missing, the other is released and the empty pair tells the
  // caller so.
  if (window == nullptr || line == nullptr) {
    delete window;
    delete line;
    return parts;
  }
  line->SetText(text);
  Insert(window, new Label(kCentre - half, kPromptTop, kPromptRight, prompt, kLabelPlain));
  Insert(window, new KeyTable());
  Insert(window, line);
  MakeCurrent(line, window);
  parts.window = window;
  parts.line = line;
  return parts;
}

bool InputBox(std::string& text, int maxLength, std::string_view title, std::string_view prompt,
              int width, uint16_t flags) {
  if (!graphics.graphicsActive) {
    platform::ConsoleWrite(std::string(prompt) + "> ");
    // A negative limit becomes 0, because converting it to size_t would give a huge one.
    return ConsoleReadLine(text, maxLength < 0 ? 0 : static_cast<size_t>(maxLength), flags);
  }
  const InputWindow parts = MakeInputWindow(text, maxLength, title, prompt, width, flags);
  if (parts.window == nullptr) return false;
  OpenWindow(parts.window, true);
  // Space must not confirm: a line limited to digits does not take it, so it can come back here.
  const bool confirmed = WaitForOkOrCancel(false);
  // The text is copied while the window holding the line is still open.
  if (confirmed) text = parts.line->text.str();
  CloseWindow(cwRepaint);
  return confirmed;
}

}  // namespace hullcat
