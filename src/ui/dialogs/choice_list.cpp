/*
 * Builds a sorted, singly linked chain of heap blocks at file level and shows such a chain as a
 * list box. The pending chain belongs to this file until TakePendingChoices hands it out; a
 * ChoiceList then owns its chain and frees it when it is replaced or destroyed. Positions are
 * 1-based and found by walking the links, so there is no index to keep in step, but `count` must
 * match the chain.
 */
#include "ui/dialogs/choice_list.h"

#include <new>

#include "graphics/draw_state.h"
#include "graphics/drawing.h"
#include "graphics/text.h"
#include "io/memory.h"
#include "io/memory_guard.h"

namespace hullcat {

namespace {

// Room for the largest choice: the chain link, the value and a full text.
constexpr int32_t kLargestChoice = 264;
constexpr size_t kMaxRowTextLength = 127;
constexpr char kColumnSeparator = '\t';

constexpr uint8_t kRowColor = 0;
constexpr uint8_t kListBackground = 2;
constexpr uint8_t kCursorColor = 15;
constexpr uint8_t kCursorBar = 0;

ChoiceItem* pendingChoices = nullptr;

char UpperChar(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

ChoiceItem* AddChoice(int32_t value, std::string_view text, bool atFront) {
  if (!EnsureMemory(kLargestChoice, kFailSilently)) return nullptr;
  // The cut comes before the size is stored, because `length` is one byte and holds at most 255.
  text = text.substr(0, kMaxChoiceTextLength);
  void* block = AllocZeroed(static_cast<uint32_t>(sizeof(ChoiceItem) + text.size()));
  if (block == nullptr) return nullptr;
  auto* item = new (block) ChoiceItem{nullptr, value, static_cast<uint8_t>(text.size())};
  // The bytes go straight after the struct without a terminator; Text() relies on `length` alone.
  text.copy(reinterpret_cast<char*>(item + 1), text.size());
  // `link` addresses the pointer that will change, so the head needs no special case. With "A" and
  // "C" pending, "B" stops at the link to "C"; a second "A" passes the first because of `<=`. An
  // item put at the front with a late text stops the walk at once, so later sorted additions land
  // before it.
  ChoiceItem** link = &pendingChoices;
  if (!atFront) {
    while (*link != nullptr && (*link)->Text() <= item->Text())
      link = &(*link)->next;
  }
  item->next = *link;
  *link = item;
  return item;
}

ChoiceItem* TakePendingChoices() {
  ChoiceItem* items = pendingChoices;
  pendingChoices = nullptr;
  return items;
}

void FreeChoices(ChoiceItem* items) {
  while (items != nullptr) {
    // The link is read first because it lies inside the block being freed.
    ChoiceItem* next = items->next;
    FreeBlock(items);
    items = next;
  }
}

void ClearPendingChoices() {
  FreeChoices(TakePendingChoices());
}

ChoiceList::ChoiceList(int x1, int y1, int x2, int y2, int16_t listId, ChoiceItem* chain)
    : ListBox(x1, y1, x2, y2, listId) {
  SetItems(chain);
}

ChoiceList::~ChoiceList() {
  FreeChoices(items);
}

void ChoiceList::SetItems(ChoiceItem* newItems) {
  // Read before the old chain is freed. `newItems` must not be the chain already held, since that
  // one is given back here.
  const int32_t remembered = CurrentValue();
  FreeChoices(items);
  items = newItems;
  current = topItem = 1;
  int n = 0;
  for (const ChoiceItem* item = items; item != nullptr; item = item->next)
    ++n;
  count = static_cast<int16_t>(n);
  // -1 stands for no choice, so a cursor on a negative value is not restored and stays on the
  // first choice.
  if (remembered >= 0) SelectValue(remembered);
}

// Walks from the head, so the cost grows with `index`; a position below 1 or past the end gives
// nullptr.
const ChoiceItem* ChoiceList::Item(int index) const {
  if (index < 1) return nullptr;
  const ChoiceItem* item = items;
  for (int i = 1; item != nullptr && i < index; ++i)
    item = item->next;
  return item;
}

void ChoiceList::SelectValue(int32_t value) {
  int index = 1;
  for (const ChoiceItem* item = items; item != nullptr; item = item->next, ++index) {
    if (item->value == value) {
      SetCurrent(index, 1);
      return;
    }
  }
}

int32_t ChoiceList::CurrentValue() const {
  const ChoiceItem* item = Item(current);
  return item != nullptr ? item->value : -1;
}

// The rows leave the list's grey between their 15-pixel texts; all rows are grey
// first so that nothing of what lay beneath shows there. (The rows end one pixel
// above `bottom`.)
void ChoiceList::Draw() {
  const int rows = VisibleRows();
  if (rows > 0) FillRect(left, top, right, top + kListRowHeight * rows - 1, kListBackground);
  ListBox::Draw();
}

// Rows count from 0 at `topItem`: with topItem 4 and firstRow 2 drawing starts at choice 6. The
// chain is searched once and then followed; rows past its end are drawn blank.
void ChoiceList::DrawRows(int firstRow, int lastRow) {
  const ChoiceItem* item = Item(topItem + firstRow);
  pen.currentFont = kListFont;
  pen.textAlignH = 0;
  pen.textAlignV = 0;
  const int width = right - left;
  int y = top + kListRowHeight * firstRow;
  for (int row = firstRow; row <= lastRow; ++row) {
    pen.drawColor = kRowColor;
    pen.textBackColor = kListBackground;
    std::string rowText;
    if (item != nullptr) {
      rowText = " ";
      rowText += item->Text();
      // The limit includes the leading space, and the cut precedes the TAB search, so a TAB beyond
      // it makes no column.
      rowText.resize(std::min(rowText.size(), kMaxRowTextLength));
      if (topItem + row == current) {
        pen.drawColor = kCursorColor;
        if ((state & sfCurrent) != 0) pen.textBackColor = kCursorBar;
      }
    }
    const size_t tab = rowText.find(kColumnSeparator);
    if (tab != std::string::npos) {
      DrawTextField(left, y, width - columnWidth, std::string_view(rowText).substr(0, tab));
      DrawTextField(left + width - columnWidth, y, columnWidth,
                    std::string_view(rowText).substr(tab + 1));
    } else {
      DrawTextField(left, y, width, rowText);
    }
    y += kListRowHeight;
    if (item != nullptr) item = item->next;
  }
  // The pen is shared, so its font and text background are put back for later drawing.
  pen.currentFont = kDefaultFont;
  pen.textBackColor = kNoTextBackground;
}

// One pass notes the first match and the first one after the cursor. With "Ab", "Ba", "Bc" and the
// cursor on 2, 'b' goes to 3; from 3 nothing follows, so it wraps to 2.
bool ChoiceList::JumpToLetter(int16_t key) {
  const char wanted = UpperChar(static_cast<char>(key));
  int first = 0, after = 0;
  int index = 1;
  for (const ChoiceItem* item = items; item != nullptr; item = item->next, ++index) {
    const std::string_view text = item->Text();
    if (text.empty()) continue;
    const bool matches = UpperChar(text[0]) == wanted || (key == '\\' && text[0] == '#');
    if (!matches) continue;
    if (first == 0) first = index;
    if (after == 0 && index > current) after = index;
  }
  const int target = after != 0 ? after : first;
  if (target == 0) return false;
  SetCurrent(target, 1);
  return true;
}

bool ChoiceList::HandleEvent(const Event& event, int pass) {
  // Without a match the key still goes on to the list box.
  if (event.kind == evKey && (state & sfCurrent) != 0 && event.code >= 33 && event.code <= 126 &&
      JumpToLetter(event.code)) {
    return true;
  }
  return ListBox::HandleEvent(event, pass);
}

}  // namespace hullcat
