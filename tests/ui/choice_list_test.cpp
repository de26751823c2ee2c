// Choices and the choice list: the order of the pending list, the memory check,
// values and the cursor, the letter jumps and the rows with their right-hand column.
#include "ui/dialogs/choice_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io/memory.h"
#include "support/dialog_screen.h"
#include "ui/window_stack.h"

namespace hullcat {
namespace {

std::vector<std::string> Texts(const ChoiceItem* items) {
  std::vector<std::string> texts;
  for (; items != nullptr; items = items->next)
    texts.emplace_back(items->Text());
  return texts;
}

const std::vector<std::string> kFourteen = {
    "Mass",
    "Fuel tank",
    "Crew",
    "Engines",
    "Cost",
    "Beams",
    "Tubes",
    "Cargo",
    "Bays",
    "Armour",
    "Tech",
    "Zeta",
    "alpha",
    "\x81"
    "ber",
};

TEST(AddChoice, AtTheFrontInReverseOrderElseSortedByText) {
  for (const std::string& text : kFourteen)
    ASSERT_NE(AddChoice(1, text, true), nullptr);
  ChoiceItem* items = TakePendingChoices();
  EXPECT_EQ(Texts(items), std::vector<std::string>(kFourteen.rbegin(), kFourteen.rend()));
  FreeChoices(items);
  EXPECT_EQ(TakePendingChoices(), nullptr);

  for (const std::string& text : kFourteen)
    AddChoice(1, text, false);
  items = TakePendingChoices();
  // Byte order: capitals before small letters, the codes above 127 last.
  EXPECT_EQ(Texts(items),
            (std::vector<std::string>{"Armour", "Bays", "Beams", "Cargo", "Cost", "Crew", "Engines",
                                      "Fuel tank", "Mass", "Tech", "Tubes", "Zeta", "alpha",
                                      "\x81"
                                      "ber"}));
  FreeChoices(items);
}

TEST(AddChoice, EqualTextsKeepTheirOrderAndLongTextsAreCut) {
  AddChoice(1, "Same", false);
  AddChoice(2, "Same", false);
  AddChoice(3, "Aaa", false);
  AddChoice(4, std::string(300, 'x'), false);
  ChoiceItem* items = TakePendingChoices();
  std::vector<int32_t> values;
  for (const ChoiceItem* item = items; item != nullptr; item = item->next)
    values.push_back(item->value);
  EXPECT_EQ(values, (std::vector<int32_t>{3, 1, 2, 4}));
  EXPECT_EQ(items->next->next->next->Text().size(), kMaxChoiceTextLength);
  FreeChoices(items);
}

TEST(AddChoice, WithoutRoomForTheLargestChoiceNothingIsAdded) {
  SetHeapLimit(HeapBytesInUse() + 200);
  EXPECT_EQ(AddChoice(1, "x", false), nullptr);
  EXPECT_EQ(TakePendingChoices(), nullptr);
  SetHeapLimit(HeapBytesInUse() + 300);
  EXPECT_NE(AddChoice(1, "x", false), nullptr);
  ClearPendingChoices();
}

class ChoiceListTest : public ::testing::Test {
 protected:
  // A current list of 5 rows with the choices (value 10 i for the i-th text).
  ChoiceList* Open(const std::vector<std::string>& texts) {
    int32_t value = 10;
    for (const std::string& text : texts) {
      AddChoice(value, text, false);
      value += 10;
    }
    // Added in order: the list is built from the texts as given.
    ChoiceItem* items = TakePendingChoices();
    window = new Window(0, 0, 639, 479, 0);
    list = new ChoiceList(100, 100, 400, 180, 100, nullptr);
    list->SetItems(Reordered(items, texts));
    Insert(window, list);
    MakeCurrent(list, window);
    OpenWindow(window, true);
    return list;
  }
  // The chain in the order of `texts`.
  static ChoiceItem* Reordered(ChoiceItem* items, const std::vector<std::string>& texts) {
    ChoiceItem* head = nullptr;
    ChoiceItem** tail = &head;
    for (const std::string& text : texts) {
      for (ChoiceItem** link = &items; *link != nullptr; link = &(*link)->next) {
        if ((*link)->Text() == text) {
          ChoiceItem* item = *link;
          *link = item->next;
          item->next = nullptr;
          *tail = item;
          tail = &item->next;
          break;
        }
      }
    }
    return head;
  }
  void TearDown() override { CloseWindow(0); }
  test::DialogScreen screen;
  Window* window = nullptr;
  ChoiceList* list = nullptr;
};

TEST_F(ChoiceListTest, ValuesAndTheCursor) {
  Open({"Alpha", "Beta", "Gamma"});
  EXPECT_EQ(list->count, 3);
  EXPECT_EQ(list->CurrentValue(), 10);
  list->SelectValue(30);
  EXPECT_EQ(list->current, 3);
  list->SelectValue(99);  // not there: no change
  EXPECT_EQ(list->current, 3);
  // New choices: the cursor stays on the value where it is among them, else item 1.
  AddChoice(30, "Other", true);
  AddChoice(5, "First", true);
  list->SetItems(TakePendingChoices());
  EXPECT_EQ(list->count, 2);
  EXPECT_EQ(list->current, 2);
  AddChoice(7, "Only", true);
  list->SetItems(TakePendingChoices());
  EXPECT_EQ(list->current, 1);
  list->SetItems(nullptr);
  EXPECT_EQ(list->CurrentValue(), -1);
}

TEST_F(ChoiceListTest, FirstLetterJumpsWrapRound) {
  Open({"Mass", "Fuel", "mines", "#Hash", "cargo", "Crew"});
  struct Case {
    int from;
    int16_t key;
    bool handled;
    int to;
  };
  const Case cases[] = {
      {1, 'm', true, 3},  {3, 'M', true, 1},  {1, 'c', true, 5},  {5, 'C', true, 6},
      {6, 'c', true, 5},  {1, '\\', true, 4}, {1, '#', true, 4},  {2, 'f', true, 2},
      {1, 'z', false, 1}, {1, ' ', false, 1}, {2, kbUp, true, 1},
  };
  for (const Case& c : cases) {
    list->SetCurrent(c.from, 1);
    Event key;
    key.kind = evKey;
    key.code = c.key;
    EXPECT_EQ(list->HandleEvent(key, 0), c.handled) << c.from << " " << c.key;
    EXPECT_EQ(list->current, c.to) << c.from << " " << c.key;
  }
  list->SetState(sfCurrent, false);
  list->SetCurrent(1, 1);
  Event key;
  key.kind = evKey;
  key.code = 'c';
  EXPECT_FALSE(list->HandleEvent(key, 0));
}

TEST_F(ChoiceListTest, RowsWithARightHandColumnAndTheCursor) {
  Open({"Mass\t100 kt", "Fuel"});
  std::vector<test::TracedText> drawn = screen.TakeTrace();
  ASSERT_EQ(drawn.size(), 3u);
  // The cursor row white, on the list's first row; the column 150 from the right.
  EXPECT_EQ(drawn[0].text, " Mass");
  EXPECT_EQ(drawn[0].color, 15);
  EXPECT_EQ(drawn[0].y, 100);
  EXPECT_EQ(drawn[1].text, "100 kt");
  EXPECT_EQ(drawn[1].x, 400 - 150);
  EXPECT_EQ(drawn[2].text, " Fuel");
  EXPECT_EQ(drawn[2].color, 0);
  EXPECT_EQ(drawn[2].y, 116);
  EXPECT_EQ(drawn[2].font, 3);
  // A black bar while the list is current, the list's grey otherwise.
  EXPECT_EQ(screen.at(398, 105), 0);
  EXPECT_EQ(screen.at(398, 121), 2);
  // The rows' texts are 15 pixels high; the list's grey is between them.
  EXPECT_EQ(screen.at(398, 115), 2);
  list->SetState(sfCurrent, false);
  EXPECT_EQ(screen.at(398, 105), 2);
  EXPECT_EQ(screen.ui().CountOther(300, 132, 400, 179, 2), 0);
}

}  // namespace
}  // namespace hullcat
