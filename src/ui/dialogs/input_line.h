// The one-line text editor, 22 pixels high. While the line is fresh (just opened,
// or just made current again) its whole text counts as selected: the first typed
// character replaces it and Del clears it; every other handled key or a click only
// ends the selection. The view scrolls so that the cursor stays in sight with two
// characters to its left.
//
// Keys while current: Left, Right, Home/Ctrl-A, End/Ctrl-E; characters are inserted
// at the cursor (only digits with ilDigitsOnly; nothing past `maxLength`); Del the
// character at the cursor, Backspace the one before; Ctrl-Y all, Ctrl-K the rest;
// Ctrl-T swaps the two characters before the cursor (the last two at the end);
// Ctrl-D the word at the cursor with its spaces, Ctrl-Backspace the word before;
// Ctrl-Left and Ctrl-Right go by words; Ctrl-U only ends the selection. Other keys
// are left to the window (so Enter and ESC reach its key table).
//
// While not current, its `hotKey` (or a click) makes it current: it posts the
// command {id, 0}, and that command makes it current when it comes back.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/bounded_text.h"
#include "ui/view.h"

namespace hullcat {

constexpr size_t kMaxInputLength = 255;
constexpr int kInputLineHeight = 22;
// InputLine state bits.
constexpr uint16_t ilDigitsOnly = 0x0100;
constexpr uint16_t ilSunkenFrame = 0x0200;

class InputLine : public View {
 public:
  // Rectangle (x1, y1)-(x2, y1 + 22); `maxLength` is held to 0..255; the state bits
  // are added to the view's.
  InputLine(int x1, int y1, int x2, int maxLength, int16_t hotKey, uint16_t stateBits, int16_t id);

  void Draw() override;
  bool HandleEvent(const Event& event, int pass) override;
  // Losing sfCurrent makes the line fresh again; a change of it redraws the line.
  void SetState(uint16_t bits, bool on) override;

  // Replaces the text (cut to 255 characters), the cursor at its end, and redraws.
  void SetText(std::string_view text);
  // Inserts at the cursor (replacing the text while fresh), within `maxLength`.
  void InsertText(std::string_view text);
  // Keeps the cursor within the text and in sight.
  void ScrollToCursor();

  std::string_view Text() const { return text.view(); }

  int16_t hotKey;
  int16_t maxLength;
  int16_t cursor = 1;      // 1-based, 1 .. length + 1
  int16_t firstShown = 1;  // the character at the left edge
  bool fresh = true;
  BoundedText<kMaxInputLength> text;

 private:
  bool HandleMouse(const Event& event);
  bool EditKey(int16_t key);
  bool IsCurrent() const { return (state & sfCurrent) != 0; }
};

}  // namespace hullcat
