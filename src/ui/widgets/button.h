// The 3-D push button. It posts the command {code: its id, arg: the shift state,
// extra: the prefix argument (TakePrefixArg)} when clicked (on the release inside,
// or on the press with bfActOnPress, again on every tick while held, not on the
// release) and when its hot key is typed: the key itself, a character whose
// upper-case form is the hot key, '\' for a hot key '#', Alt-H for a help button.
// A right-button press shows its help text in a hint; the release hides it without
// acting.
//
// Anchor: the anchor query for its id makes it answer the point just under its
// lower right corner and stay pressed until cmPopupClosed for its id arrives.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/bounded_text.h"
#include "ui/view.h"
#include "ui/widgets/button_face.h"

namespace hullcat {

constexpr size_t kMaxButtonLabelLength = 31;

class Button : public View {
 public:
  // Rectangle (x, y)-(x + width, y + height); the state word is taken as given.
  // A help button gets the help text "Show a help text".
  Button(int16_t id, int x, int y, int width, int height, std::string_view label, uint16_t state,
         int16_t hotKey);
  ~Button() override;

  void Draw() override;
  bool HandleEvent(const Event& event, int pass) override;
  // Losing the capture hides the help and un-presses the button; any change but
  // visibility redraws it.
  void SetState(uint16_t bits, bool on) override;
  // Posts the button's command.
  virtual void Activate();

  // A copy of `text` on the program's heap; an empty text (or no memory) gives none.
  void SetHelpText(std::string_view text);
  void ShowHelp();
  void HideHelp();

  BoundedText<kMaxButtonLabelLength> label;
  int16_t hotKey = 0;
  uint8_t* helpText = nullptr;
  bool helpShown = false;
};

}  // namespace hullcat
