// The list of the function screen: per function a marker of where it comes from
// ([U] universal, [R] universal for some players, [S] single ships, [G] the hull
// for everyone, [C] the hull for some players), a bullet saying whether the shown
// players have it at the shown levels, and its description.
#pragma once

#include <cstdint>
#include <string>

#include "hullfunc/function_queries.h"
#include "ui/widgets/list_box.h"

namespace hullcat {

// How a function stands for the shown players and levels.
enum FunctionAvailability : int {
  kAvailable = 0,      // theirs at these levels
  kNotTheirs = 1,      // not for these players
  kAtOtherLevels = 2,  // theirs at other levels
};

struct FunctionRowTexts {
  std::string marker;
  std::string bullet;
  int availability = kAvailable;
};

// The marker, the bullet and the availability of an entry for the window's players
// and levels.
FunctionRowTexts DescribeFunctionRow(const FunctionEntry& entry, uint16_t playerMask,
                                     uint16_t levelMask);

class FunctionListBox : public ListBox {
 public:
  // Over `count` entries (the caller's, kept while the list lives), 8 rows.
  FunctionListBox(int x1, int y1, int x2, int y2, int16_t id, const FunctionEntry* entries,
                  int count, uint16_t playerMask, uint16_t levelMask, int16_t damage);

  void DrawRows(int firstRow, int lastRow) override;

  const FunctionEntry* entries;
  uint16_t playerMask;
  uint16_t levelMask;
  int16_t damage;
};

}  // namespace hullcat
