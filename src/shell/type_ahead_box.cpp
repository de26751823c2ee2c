/*
 * Lays a box over the ship list window and steers the list's cursor by the typed text. The
 * TypeAhead functions work on that text and answer with a list position, where 0 leaves the cursor
 * alone. StartTypeAhead opens the box; from then on HandleEvent offers each event to the box first
 * and hands what it leaves to the window below.
 */
#include "shell/type_ahead_box.h"

#include <cstdint>

#include "graphics/draw_state.h"
#include "graphics/drawing.h"
#include "graphics/frames.h"
#include "graphics/text.h"
#include "shiplist/shiplist_state.h"
#include "shiplist/type_ahead.h"
#include "ui/event_queue.h"
#include "ui/window_stack.h"

namespace hullcat {

namespace {

constexpr uint8_t kBoxColor = 1;
constexpr uint8_t kTextColor = 9;
constexpr int kTextInset = 3;
constexpr char kCursorMark[] = "_";

bool IsTypedCharacter(int16_t key) {
  return key >= 32 && key <= 126;
}

// Keys without a character (cursor keys, function keys) end the typing.
bool IsKeyWithoutCharacter(int16_t key) {
  // The cast turns a negative code into a large one: -1 becomes FFFFh and counts as a key without
  // a character.
  return static_cast<uint16_t>(key) >= 0x100;
}

}  // namespace

TypeAheadBox::TypeAheadBox(ShipListBox* shipList) : Window(16, 380, 280, 400, 0), list(shipList) {}

void TypeAheadBox::Draw() {
  DrawSunkenBox(left, top, right, bottom, kBoxColor);
  pen.currentFont = kListFont;
  pen.textAlignH = 0;
  pen.textAlignV = 0;
  pen.drawColor = kTextColor;
  DrawTextFitted(left + kTextInset, top + kTextInset, right - left - 2 * kTextInset,
                 ships.searchText + kCursorMark);
  pen.currentFont = kDefaultFont;
}

void TypeAheadBox::MoveTo(int position) {
  if (position != 0 && list != nullptr) list->SetCurrent(position, 1);
}

// Closing deletes the box: nothing of it may be used after CloseWindow.
bool TypeAheadBox::HandleKey(const Event& event) {
  const int16_t key = event.code;
  const int current = list != nullptr ? list->current : 0;
  // Backspace leaves the cursor where it is; a false answer closes the box instead of redrawing
  // it.
  if (key == kbBackspace) {
    if (!TypeAheadBackspace()) {
      CloseWindow(cwRepaint);
    } else {
      DrawView(this);
    }
    return true;
  }
  if (IsTypedCharacter(key)) {
    const int position = TypeAheadExtend(static_cast<char>(key), current);
    if (position != 0) {
      MoveTo(position);
      DrawView(this);
    }
    return true;
  }
  if (key == kbCtrlEnter) {
    // Starts one past the cursor, so the current hull is not simply found again.
    MoveTo(TypeAheadSearch(current + 1, current));
    return true;
  }
  if (key == kbEnter || IsKeyWithoutCharacter(key)) {
    // Queued again so that the list gets the key once the box is gone; Esc, below, is used up
    // instead.
    PutEvent(event);
    CloseWindow(cwRepaint);
    return true;
  }
  if (key == kbEsc) {
    CloseWindow(cwRepaint);
    return true;
  }
  return false;
}

bool TypeAheadBox::HandleEvent(const Event& event, int pass) {
  if (event.kind == evKey && pass == 0 && HandleKey(event)) return true;
  // A press outside is used up by the closing and does not also reach the list.
  if (event.kind == evMouse && (event.extra & mbButtons) != 0 &&
      !Contains(this, event.code, event.arg)) {
    CloseWindow(cwRepaint);
    return true;
  }
  return below != nullptr && below->HandleEvent(event, pass);
}

void StartTypeAhead(ShipListBox* list, char c) {
  if (list == nullptr) return;
  const int position = TypeAheadBegin(c, list->current);
  if (position == 0) return;
  list->SetCurrent(position, 1);
  OpenWindow(new TypeAheadBox(list), true);
}

}  // namespace hullcat
