/*
 * Stores a message of limited length and wraps it, once to count the lines and once to draw them.
 * Both passes apply the same break rules to the same character widths, so a change to one must be
 * made in the other, or windows sized by the count no longer fit the drawn text.
 */
#include "ui/dialogs/word_wrap.h"

#include <algorithm>
#include <string>

#include "graphics/text.h"

namespace hullcat {

namespace {

bool IsLineBreak(char c) {
  return c == '\r' || c == '\n';
}

int CharWidth(char c) {
  return TextWidth(std::string_view(&c, 1));
}

}  // namespace

void MessageText::Append(std::string_view text) {
  // What exceeds the remaining room is dropped silently; a full message takes nothing more.
  const size_t room = kMessageTextCapacity - length_;
  const size_t taken = std::min(room, text.size());
  text.copy(chars_ + length_, taken);
  length_ = static_cast<uint16_t>(length_ + taken);
}

int CountWrappedLines(int maxWidth, std::string_view text) {
  // Empty text still counts as one line, though DrawWrapped draws nothing for it.
  int count = 1;
  int width = 0;
  int lastSpaceWidth = 0;
  for (char c : text) {
    if (IsLineBreak(c)) {
      ++count;
      width = lastSpaceWidth = 0;
      continue;
    }
    width += CharWidth(c);
    if (c == ' ') lastSpaceWidth = width;
    if (width > maxWidth) {
      ++count;
      // What follows the last space moves to the next line. With 10-pixel characters and maxWidth
      // 50, "abc defg" overflows at "e" with 60; 60 - 40 leaves 20 for "de".
      width = lastSpaceWidth > 0 ? width - lastSpaceWidth : 0;
      lastSpaceWidth = 0;
    }
  }
  return count;
}

void DrawWrapped(int x, int y, int lineHeight, int maxWidth, int maxLines, std::string_view text) {
  if (text.empty()) return;
  std::string line;
  int width = 0;
  size_t lastSpaceLength = 0;
  int lastSpaceWidth = 0;
  int lines = 0;
  for (char c : text) {
    const bool lineBreak = IsLineBreak(c);
    if (!lineBreak) {
      width += CharWidth(c);
      line += c;
      if (c == ' ') {
        lastSpaceLength = line.size();
        lastSpaceWidth = width;
      }
    }
    if (width <= maxWidth && !lineBreak) continue;
    if (lastSpaceLength == 0 || lineBreak) {
      OutTextXY(x, y, line);
      line.clear();
      width = 0;
    } else {
      OutTextXY(x, y, std::string_view(line).substr(0, lastSpaceLength));
      line.erase(0, lastSpaceLength);
      width -= lastSpaceWidth;
    }
    lastSpaceLength = 0;
    lastSpaceWidth = 0;
    if (++lines >= maxLines) return;
    y += lineHeight;
  }
  // Draws the remainder after the last break, unless maxLines was reached first.
  OutTextXY(x, y, line);
}

}  // namespace hullcat
