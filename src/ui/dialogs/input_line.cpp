/*
 * Edits a single line of text and draws the part of it around the cursor. A key goes from
 * HandleEvent to EditKey, which changes a copy and stores it back; HandleEvent then ends the
 * selection, scrolls and redraws. `cursor` and `firstShown` are 1-based, and EditKey may leave
 * `cursor` one step out of range, so ScrollToCursor has to run before it is used as an index.
 * `fresh` marks the whole text as selected and is set again when the line stops being current.
 */
#include "ui/dialogs/input_line.h"

#include <algorithm>
#include <string>

#include "graphics/draw_state.h"
#include "graphics/drawing.h"
#include "graphics/frames.h"
#include "graphics/pen_guard.h"
#include "graphics/text.h"
#include "ui/event_queue.h"
#include "ui/group.h"
#include "ui/input_state.h"

namespace hullcat {

namespace {

constexpr int16_t kbCtrlD = 4;
constexpr int16_t kbCtrlE = 5;
constexpr int16_t kbCtrlK = 11;
constexpr int16_t kbCtrlT = 20;
constexpr int16_t kbCtrlU = 21;
constexpr int16_t kbCtrlY = 25;

constexpr uint8_t kFieldColor = 2;
constexpr uint8_t kTextColor = 6;
constexpr int16_t kTextAccent = 7;
constexpr uint8_t kIdleTextColor = 0;
constexpr int16_t kIdleTextAccent = 1;
constexpr uint8_t kCursorColor = 0;
constexpr int kCursorTop = 19;
constexpr int kCursorBottom = 20;
constexpr int kCursorWidth = 10;
// Room kept free right of the text for the cursor.
constexpr int kCursorRoom = 11;
// Characters kept in sight left of the cursor.
constexpr int kContextLeft = 2;

// Widths in the line's font, whatever font is current.
int WidthOf(std::string_view text) {
  const PenGuard keep;
  pen.currentFont = kDefaultFont;
  return TextWidth(text);
}

bool IsSpace(char c) {
  return c == ' ';
}

}  // namespace

InputLine::InputLine(int x1, int y1, int x2, int length, int16_t key, uint16_t stateBits,
                     int16_t lineId)
    : View(x1, y1, x2, y1 + kInputLineHeight, lineId),
      hotKey(key),
      maxLength(static_cast<int16_t>(std::clamp<int>(length, 0, kMaxInputLength))) {
  state |= stateBits;
}

// `maxLength` is not applied here. A longer text is kept, and insertion at the cursor does nothing
// until it has been shortened below the limit.
void InputLine::SetText(std::string_view newText) {
  text.Assign(newText);
  cursor = static_cast<int16_t>(text.size() + 1);
  firstShown = 1;
  ScrollToCursor();
  DrawView(this);
}

void InputLine::InsertText(std::string_view inserted) {
  if (fresh) {
    text.Assign(inserted.substr(0, static_cast<size_t>(maxLength)));
    cursor = static_cast<int16_t>(text.size() + 1);
  } else {
    const int room = maxLength - static_cast<int>(text.size());
    if (room <= 0) return;
    inserted = inserted.substr(0, static_cast<size_t>(room));
    std::string edited = text.str();
    // Needs a cursor within 1 to length + 1, as std::string::insert throws beyond the end.
    // Inserting "X" into "abc" at cursor 2 gives "aXbc" and cursor 3.
    edited.insert(static_cast<size_t>(cursor - 1), inserted);
    text.Assign(edited);
    cursor = static_cast<int16_t>(cursor + inserted.size());
  }
  fresh = false;
}

void InputLine::ScrollToCursor() {
  const int length = static_cast<int>(text.size());
  cursor = static_cast<int16_t>(std::clamp<int>(cursor, 1, length + 1));
  // Scrolls left to keep two characters before the cursor: with cursor 5 and firstShown 4 the view
  // starts at 2. Near the start of the text it stops at 1.
  if (cursor - 1 - kContextLeft < firstShown) {
    firstShown = static_cast<int16_t>(std::max(cursor - 1 - kContextLeft, 1));
  }
  const std::string_view all = text.view();
  const int room = right - left - kCursorRoom;
  // Scrolls right until the text from the left edge up to the cursor fits. The loop ends at the
  // character before the cursor, even if that one alone is too wide.
  while (firstShown < cursor - 1 &&
         WidthOf(all.substr(static_cast<size_t>(firstShown - 1),
                            static_cast<size_t>(cursor - firstShown))) > room) {
    ++firstShown;
  }
}

void InputLine::Draw() {
  pen.currentFont = kDefaultFont;
  pen.textAlignH = 0;
  pen.textAlignV = 0;
  if ((state & ilSunkenFrame) != 0) DrawSunkenFrame(left - 2, top - 1, right + 2, bottom + 1);
  pen.textBackColor = kFieldColor;
  const bool current = IsCurrent();
  if (current) {
    ScrollToCursor();
    // Swapped text and field colours show the selection.
    if (fresh) {
      pen.drawColor = kFieldColor;
      pen.textBackColor = kTextColor;
    } else {
      pen.drawColor = kTextColor;
    }
    pen.textAccentColor = kTextAccent;
  } else {
    pen.drawColor = kIdleTextColor;
    pen.textAccentColor = kIdleTextAccent;
    // An idle line shows its text from the beginning.
    firstShown = 1;
  }
  // Both branches above leave `firstShown` within the text, which substr needs to avoid throwing.
  const std::string_view shown = text.view().substr(static_cast<size_t>(firstShown - 1));
  DrawTextFitted(left, top, right - left, shown);
  pen.textBackColor = kNoTextBackground;
  // The rest of the field, and the rows below the text where the cursor bar goes.
  if (left + drawing.fittedTextWidth <= right)
    FillRect(left + drawing.fittedTextWidth, top, right, bottom, kFieldColor);
  const int textRows = TextHeight(shown);
  if (top + textRows <= bottom) FillRect(left, top + textRows, right, bottom, kFieldColor);
  if (current) {
    const int x = left + WidthOf(shown.substr(0, static_cast<size_t>(cursor - firstShown)));
    // In a field 200 wide, ScrollToCursor normally keeps the text before the cursor to 189 pixels,
    // so the 10-pixel bar ends inside. A bar that would not fit is left out.
    if (x + kCursorWidth < right) {
      FillRect(x, top + kCursorTop, x + kCursorWidth - 1, top + kCursorBottom, kCursorColor);
    }
  }
}

void InputLine::SetState(uint16_t bits, bool on) {
  const uint16_t before = state;
  View::SetState(bits, on);
  // The exclusive-or picks out changed bits; without a change of sfCurrent there is nothing to
  // redraw.
  if (((before ^ state) & sfCurrent) == 0) return;
  if ((state & sfCurrent) == 0) fresh = true;
  DrawView(this);
}

bool InputLine::HandleMouse(const Event& event) {
  const int y = event.code, x = event.arg;
  if ((event.extra & mbButtons) == 0 || !Contains(this, y, x)) return false;
  SetCapture(owner, this);
  if (!IsCurrent()) {
    MakeCurrent(this, owner);
    PostCommand(id, 0);
  }
  const std::string_view all = text.view();
  const int length = static_cast<int>(all.size());
  // Walks from the left edge, subtracting character widths until the click is used up. With
  // 8-pixel characters, firstShown 3 and a click 20 pixels in, the remainder goes 12, 4, -4 and
  // the cursor stops at 5. A click past the text ends at length + 1.
  cursor = firstShown;
  int remaining = x - left;
  fresh = false;
  while (cursor <= length && remaining > 0) {
    remaining -= WidthOf(all.substr(static_cast<size_t>(cursor - 1), 1));
    if (remaining > 0) ++cursor;
  }
  TakePrefixArg();
  DrawView(this);
  return true;
}

// One edit; false for a key the line does not take.
bool InputLine::EditKey(int16_t key) {
  std::string edited = text.str();
  const auto length = static_cast<int>(edited.size());
  int at = cursor - 1;  // 0-based index of the character at the cursor
  const bool digitsOnly = (state & ilDigitsOnly) != 0;
  switch (key) {
    case kbLeft:
      // May reach -1 here, or length + 1 for Right; ScrollToCursor brings the cursor back into
      // range.
      --at;
      break;
    case kbRight:
      ++at;
      break;
    case kbHome:
    case kbCtrlA:
      at = 0;
      break;
    case kbEnd:
    case kbCtrlE:
      at = length;
      break;
    case kbCtrlY:
      edited.clear();
      at = 0;
      break;
    case kbDel:
      if (fresh) {
        edited.clear();
      } else if (at < length) {
        edited.erase(static_cast<size_t>(at), 1);
      }
      break;
    case kbCtrlK:
      if (at < length) edited.erase(static_cast<size_t>(at));
      break;
    case kbCtrlT:
      if (length >= 2) {
        // `p` is the 1-based position of the right-hand character of the pair. In "abcd" with the
        // cursor on 'c', p is 3, giving "acbd" with the cursor on 'd'. At the end of the text the
        // last two are swapped, at the start the first two.
        const int p = std::max(std::min(at + 1, length), 2);
        std::swap(edited[static_cast<size_t>(p - 2)], edited[static_cast<size_t>(p - 1)]);
        at = p;
      }
      break;
    case kbCtrlD: {
      // Takes the rest of the word, then the spaces after it: "ab cd" at the start becomes "cd".
      // On a space, just the spaces go.
      int end = at;
      while (end < length && !IsSpace(edited[static_cast<size_t>(end)]))
        ++end;
      while (end < length && IsSpace(edited[static_cast<size_t>(end)]))
        ++end;
      if (at < end) edited.erase(static_cast<size_t>(at), static_cast<size_t>(end - at));
      break;
    }
    case kbCtrlBackspace: {
      // Goes back over spaces first and then over the word, so "ab cd " from the end becomes "ab
      // ".
      int start = std::min(at, length);
      while (start > 0 && IsSpace(edited[static_cast<size_t>(start - 1)]))
        --start;
      while (start > 0 && !IsSpace(edited[static_cast<size_t>(start - 1)]))
        --start;
      if (start < at) edited.erase(static_cast<size_t>(start), static_cast<size_t>(at - start));
      at = start;
      break;
    }
    case kbCtrlRight:
      while (at < length && !IsSpace(edited[static_cast<size_t>(at)]))
        ++at;
      while (at < length && IsSpace(edited[static_cast<size_t>(at)]))
        ++at;
      break;
    case kbCtrlLeft:
      at = std::min(at, length);
      while (at > 0 && IsSpace(edited[static_cast<size_t>(at - 1)]))
        --at;
      while (at > 0 && !IsSpace(edited[static_cast<size_t>(at - 1)]))
        --at;
      break;
    case kbBackspace:
      if (at > 0 && at <= length) {
        --at;
        edited.erase(static_cast<size_t>(at), 1);
      }
      break;
    // Changes nothing but counts as handled, which makes HandleEvent end the selection.
    case kbCtrlU:
      break;
    default: {
      const bool digit = key >= '0' && key <= '9';
      const bool character = (key >= 32 && key <= 126) || (key >= 128 && key <= 255);
      if (!digit && (!character || digitsOnly)) return false;
      const char c = static_cast<char>(key);
      InsertText(std::string_view(&c, 1));
      // Returns past the write-back below, since InsertText has already stored text and cursor and
      // `edited` holds the old text.
      return true;
    }
  }
  text.Assign(edited);
  cursor = static_cast<int16_t>(at + 1);
  return true;
}

bool InputLine::HandleEvent(const Event& event, int) {
  switch (event.kind) {
    case evMouse:
      return HandleMouse(event);
    case evKey:
      if (!IsCurrent()) {
        // A hot key of 0 means none. The key merely posts the command; the line becomes current
        // when that command arrives below.
        if (hotKey == 0 || event.code != hotKey) return false;
        PostCommand(id, 0);
        return true;
      }
      SetCapture(owner, this);
      TakePrefixArg();
      if (!EditKey(event.code)) return false;
      // Cleared after EditKey, because Del and InsertText still need to know whether the text was
      // selected. A key that was not taken leaves the selection alone.
      fresh = false;
      ScrollToCursor();
      DrawView(this);
      return true;
    case evCommand:
      if (event.code == id) {
        SetCapture(owner, this);
        MakeCurrent(this, owner);
      }
      // The command is reported as not taken even when the line has acted on it.
      return false;
    default:
      return false;
  }
}

}  // namespace hullcat
