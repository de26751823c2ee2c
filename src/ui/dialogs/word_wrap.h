// The text of a message window and its word wrapping. Every CR or LF ends a line
// (so CR LF makes an empty line); a line that grows wider than the width breaks
// after its last space, and a word wider than the width breaks after the character
// that made it too wide (that character stays on the overlong line). Widths are
// those of the current font, measured one character at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace hullcat {

constexpr size_t kMessageTextCapacity = 1024;

// A message of at most 1024 characters.
class MessageText {
 public:
  MessageText() = default;
  explicit MessageText(std::string_view text) { Append(text); }

  // Appends as much of `text` as still fits.
  void Append(std::string_view text);
  std::string_view view() const { return std::string_view(chars_, length_); }

 private:
  uint16_t length_ = 0;
  char chars_[kMessageTextCapacity] = {};
};

// The number of lines the text takes at `maxWidth` (at least 1).
int CountWrappedLines(int maxWidth, std::string_view text);
// Draws the text wrapped at `maxWidth` from (x, y) on, `lineHeight` pixels a line,
// at most `maxLines` lines (the rest is not drawn).
void DrawWrapped(int x, int y, int lineHeight, int maxWidth, int maxLines, std::string_view text);

}  // namespace hullcat
