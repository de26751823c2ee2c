// The numeric prefix argument typed in front of a command: a digit trigger in a
// window starts it, and the prefix window at the middle of the screen then takes
// every event until the number is complete. Digits build the number (at most 4
// digits), '*' and '/' start a product or quotient (the result stays at most 9999),
// Backspace takes the last digit back, ESC drops the number, a click keeps it, and
// any other key keeps it and goes on to the window below, so that it acts there with
// the prefix set (buttons and key tables hand it on in their commands).
//
// A division by zero (the first digit after '/' being 0) leaves the result at the
// first operand.
#pragma once

#include <cstdint>
#include <string>

#include "ui/window.h"

namespace hullcat {

constexpr int kPrefixWindowTop = 230;
constexpr int kPrefixWindowBottom = 246;
constexpr int16_t kMaxPrefixArg = 9999;
constexpr size_t kMaxPrefixTextLength = 31;

class PrefixWindow : public Window {
 public:
  PrefixWindow();

  // A box just wide enough for the text, centred on the screen.
  void Draw() override;
  // Takes every event.
  bool HandleEvent(const Event& event, int pass) override;

  int16_t firstOperand = 0;
  int16_t secondOperand = 0;
  char op = 0;  // '*', '/' or 0 for none
};

// "Prefix arg: " and the number, or with an operator the first operand, the
// operator and the second operand when it is above 0; at most 31 characters.
std::string PrefixText(int16_t value, int16_t firstOperand, char op, int16_t secondOperand);

// ui.prefixArg := digit, and the prefix window is opened with drawing.
void StartPrefix(int16_t digit);

}  // namespace hullcat
