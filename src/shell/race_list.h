// The race list of the main screen: item 1 is all ships, item k (2..12) the player
// k - 1 by its long name. The current item is the race whose ship list opens.
#pragma once

#include <string>

#include "ui/widgets/list_box.h"

namespace hullcat {

constexpr int kRaceListItems = 12;  // all ships and the eleven players

class RaceList : public ListBox {
 public:
  RaceList(int x1, int y1, int x2, int y2, int16_t id);

  void DrawRows(int firstRow, int lastRow) override;
};

// The text of a race list item: " All ships", or a blank and the player's long name.
std::string RaceListItemText(int item);

}  // namespace hullcat
