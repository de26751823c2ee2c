/*
 * Edits the numeric prefix in ui.prefixArg while its window is on top. Each key updates the
 * operands and the current result together, so whichever key closes the window, the result is
 * ready for the next command. Closing and opening windows drop the prefix, so both are wrapped
 * here to put it back.
 */
#include "ui/prefix_window.h"

#include "graphics/draw_state.h"
#include "graphics/drawing.h"
#include "graphics/graphics_mode.h"
#include "graphics/text.h"
#include "ui/event_queue.h"
#include "ui/input_state.h"
#include "ui/ui_state.h"
#include "ui/window_stack.h"
#include "util/strings.h"

namespace hullcat {

namespace {

constexpr int kScreenCenterLeft = 319;
constexpr int kScreenCenterRight = 321;
constexpr uint8_t kBackground256 = 93;
constexpr uint8_t kBackground16 = 0x9F;  // checkerboard of white and yellow
constexpr uint8_t kTextColor = 0;

int32_t Apply(int32_t first, char op, int32_t second) {
  if (op == '*') return first * second;
  // A zero divisor gives the first operand, so typing 0 after '/' does not divide by zero.
  return second == 0 ? first : first / second;
}

// Closes the prefix window (repainting beneath it) and keeps the prefix argument,
// which closing a window would otherwise drop.
void ClosePrefixWindow() {
  const int16_t kept = ui.prefixArg;
  CloseWindow(cwRepaint);
  ui.prefixArg = kept;
}

}  // namespace

// The box spans the full width until the first Draw fits it to its text.
PrefixWindow::PrefixWindow() : Window(0, kPrefixWindowTop, 639, kPrefixWindowBottom, 0) {}

std::string PrefixText(int16_t value, int16_t first, char op, int16_t second) {
  std::string text = "Prefix arg: ";
  if (op == 0) {
    text += IntToString(value);
  } else {
    text += IntToString(first);
    text += op;
    if (second > 0) text += IntToString(second);
  }
  return CutString(text, kMaxPrefixTextLength);
}

void PrefixWindow::Draw() {
  pen.currentFont = kFixedFont;
  const std::string text = PrefixText(ui.prefixArg, firstOperand, op, secondOperand);
  // Widens the box evenly from the middle: a text 101 pixels wide gives half 50, left 269 and
  // right 371, with the text starting at 270.
  const int half = TextWidth(text) / 2;
  left = static_cast<int16_t>(kScreenCenterLeft - half);
  right = static_cast<int16_t>(kScreenCenterRight + half);
  top = kPrefixWindowTop;
  bottom = kPrefixWindowBottom;
  if (Uses256Colors()) {
    SetFillPattern(kSolidPattern);
    pen.drawColor = kBackground256;
    FillRectPattern(left, top, right, bottom, kBackground256);
  } else {
    FillRect(left, top, right, bottom, kBackground16);
  }
  pen.drawColor = kTextColor;
  pen.textAlignH = 0;
  pen.textAlignV = 0;
  OutTextXY(left + 1, kPrefixWindowTop, text);
  // Puts the default font back for whatever is drawn next.
  pen.currentFont = kDefaultFont;
}

bool PrefixWindow::HandleEvent(const Event& event, int) {
  if (event.kind == evMouse) {
    // Only a pressed button closes the window; plain pointer movement is taken and ignored.
    if ((event.extra & mbButtons) != 0) ClosePrefixWindow();
    return true;
  }
  if (event.kind != evKey) return true;

  const int16_t digit = DigitValue(event.code);
  if (digit >= 0) {
    if (op == 0) {
      // The limit keeps four digits: 123 and then 4 gives 1234, and a fifth digit is ignored since
      // 1234 is above 999.
      if (ui.prefixArg <= 999) ui.prefixArg = static_cast<int16_t>(ui.prefixArg * 10 + digit);
    } else {
      const int32_t second = secondOperand * 10 + digit;
      const int32_t result = Apply(firstOperand, op, second);
      // A digit that would push the result past the maximum is dropped: after 12*89 = 1068, a
      // further 0 would give 10680, so the second operand stays 89.
      if (result <= kMaxPrefixArg) {
        secondOperand = static_cast<int16_t>(second);
        ui.prefixArg = static_cast<int16_t>(result);
      }
    }
    DrawView(this);
    return true;
  }

  switch (event.code) {
    case kbBackspace:
      if (op != 0) {
        // No second operand is left to shorten, so Backspace takes the operator away and the first
        // operand is the number again.
        if (secondOperand == 0) {
          ui.prefixArg = firstOperand;
          op = 0;
        } else {
          secondOperand = static_cast<int16_t>(secondOperand / 10);
          // With the last digit gone the result is the first operand again; applying '*' with 0
          // would give 0 instead.
          ui.prefixArg = secondOperand == 0
                             ? firstOperand
                             : static_cast<int16_t>(Apply(firstOperand, op, secondOperand));
        }
      } else {
        ui.prefixArg = static_cast<int16_t>(ui.prefixArg / 10);
        // Taking back the only digit leaves no number, so the prefix is dropped and the window
        // closes.
        if (ui.prefixArg == 0) {
          ui.prefixArg = kNoPrefixArg;
          ClosePrefixWindow();
          return true;
        }
      }
      // The text may now be shorter and the box narrower, so what the old box covered must be
      // repainted as well.
      RepaintBeneath(this);
      return true;
    case kbEsc:
      ui.prefixArg = kNoPrefixArg;
      ClosePrefixWindow();
      return true;
    case '*':
    case '/':
      // The result so far becomes the first operand, so operators chain: 12*3 and then '/' goes on
      // from 36.
      firstOperand = ui.prefixArg;
      secondOperand = 0;
      op = static_cast<char>(event.code);
      RepaintBeneath(this);
      return true;
    default: {
      const Event passedOn = event;
      ClosePrefixWindow();
      // Queued after the close, so the key is next offered with this window gone and the prefix
      // still set.
      PutEvent(passedOn);
      return true;
    }
  }
}

void StartPrefix(int16_t digit) {
  ui.prefixArg = digit;
  auto* window = new PrefixWindow();
  // Without memory for the window, the digit still stays as the prefix.
  if (window == nullptr) return;
  OpenWindow(window, true);
  // Set again because opening a window calls ResetInputState, which forgets the prefix.
  ui.prefixArg = digit;
}

}  // namespace hullcat
