// Choices and the list that shows them. A caller adds its choices (a value and a
// text) one by one to the pending list; the popup chooser takes the whole pending
// list over when it runs (see popup_chooser.h).
//
// A choice is one block of the program's heap, only as long as its text needs. A
// TAB in the text splits it into a left part and a right-hand column 150 pixels
// wide.
//
// The choice list is a list box of its choices in the list font, the cursor row
// white on a black bar while the list is current. A printable key (not Space) jumps
// to the next choice after the cursor whose text starts with that letter (either
// case; '\' stands for '#'), wrapping round to the first one.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/widgets/list_box.h"

namespace hullcat {

constexpr size_t kMaxChoiceTextLength = 255;
constexpr int kChoiceColumnWidth = 150;

struct ChoiceItem {
  ChoiceItem* next;
  int32_t value;
  uint8_t length;
  // The text follows the item in the same block.
  std::string_view Text() const {
    return std::string_view(reinterpret_cast<const char*>(this + 1), length);
  }
};

// Adds a choice to the pending list: at the front with `atFront`, else in ascending
// byte order of the texts after the equal ones. The text is cut to 255 characters.
// Nothing is added (nullptr) when there is not memory for the largest choice.
ChoiceItem* AddChoice(int32_t value, std::string_view text, bool atFront);
// Hands the pending list over to the caller; the pending list is empty after it.
ChoiceItem* TakePendingChoices();
// Gives back a chain of choices.
void FreeChoices(ChoiceItem* items);
// Gives back the pending choices (the user interface's reset).
void ClearPendingChoices();

class ChoiceList : public ListBox {
 public:
  // Takes over the chain of `items`.
  ChoiceList(int x1, int y1, int x2, int y2, int16_t id, ChoiceItem* items);
  ~ChoiceList() override;

  bool HandleEvent(const Event& event, int pass) override;
  void Draw() override;
  void DrawRows(int firstRow, int lastRow) override;

  // Replaces the choices (the old ones are given back); the cursor stays on the
  // value it was on when the new chain has it, else it goes to the first choice.
  void SetItems(ChoiceItem* newItems);
  // Puts the cursor on the first choice with this value; nothing when there is none.
  void SelectValue(int32_t value);
  // The value under the cursor; -1 when there is no choice there.
  int32_t CurrentValue() const;
  const ChoiceItem* Item(int index) const;

  int16_t columnWidth = kChoiceColumnWidth;
  ChoiceItem* items = nullptr;

 private:
  bool JumpToLetter(int16_t key);
};

}  // namespace hullcat
