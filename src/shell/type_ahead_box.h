// The box under the ship list that shows what the user typed to jump to a hull. It
// takes the keys that change the search text while it is open; other keys, a click
// elsewhere and Enter close it (the keys then act on the list below). Events it
// does not take go on to the ship list window below it.
#pragma once

#include "shell/ship_list_box.h"
#include "ui/window.h"

namespace hullcat {

class TypeAheadBox : public Window {
 public:
  // Under the list whose cursor the typed text moves.
  explicit TypeAheadBox(ShipListBox* list);

  void Draw() override;
  bool HandleEvent(const Event& event, int pass) override;

  ShipListBox* list;

 private:
  bool HandleKey(const Event& event);
  void MoveTo(int position);
};

// The first typed character `c` on the ship list: starts a new search text, moves
// the list's cursor to the first match and opens the box, when something matches.
void StartTypeAhead(ShipListBox* list, char c);

}  // namespace hullcat
