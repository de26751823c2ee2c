// Short display names of hulls, beams, torpedo systems and engines, and the
// short-name files names.usr and names.vn that supply them.
//
// A names file is a text file of sections: "[HULLS.SHORT]", "[BEAMS.SHORT]",
// "[TORPS.SHORT]" and "[ENGINES.SHORT]" (in any case) hold lines "key = value". A
// numeric key ("15", "+15", "$0F") selects an item by its index; any other key
// selects every item whose full name equals it without regard to case. An item
// keeps the first short name it is given, except that a numeric entry overrides an
// earlier name-keyed one; items that no file names keep their own name, cut.
#pragma once

#include <array>
#include <bitset>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "io/stream.h"
#include "shiplist/ship_list.h"

namespace hullcat {

constexpr int kBeamShortNameLength = 3;
constexpr int kTorpedoShortNameLength = 3;
constexpr int kEngineShortNameLength = 5;

// A set of ship-list items, each a kind (ComponentKind) and an index.
class ItemMarks {
 public:
  void Clear();
  bool Contains(int kind, int index) const;
  // Items outside the kinds or the index range are not recorded.
  void Add(int kind, int index);

 private:
  std::array<std::bitset<kMaxHulls + 1>, kComponentHull + 1> marks_;
};

// The bookkeeping of one start-up, shared by the names files read in it.
struct ShortNameMarks {
  ItemMarks assignedMarks;  // the item has a short name from a file
  ItemMarks numberMarks;    // ... and got it from a numeric key
  // The full names of each kind in upper case with their item numbers, sorted by
  // name and number, made when a name-keyed line first needs them: each name is
  // upper-cased once per start-up and a key finds its items without a scan.
  std::array<std::vector<std::pair<std::string, int>>, kComponentHull + 1> upperNames;
};

// Items of a kind: 10 beams, 10 torpedo systems, 9 engines, ships.hullCount hulls; 0 for
// any other kind.
int ShortNameItemCount(int kind);
// Width of the kind's short names: 3, 3, 5 and 13; 0 for any other kind.
int ShortNameWidth(int kind);

// Stores text cut to the kind's width; items out of range are ignored.
void SetShortName(int kind, int index, std::string_view text);
// The item's short name; empty for an item out of range.
std::string ShortName(int kind, int index);

// Applies one names file, found in the game directory, else the program directory;
// a missing file does nothing.
void ReadNamesFile(std::string_view fileName, ShortNameMarks& marks);
// Applies the names file that `stream` holds, line by line to its end.
void ReadNames(Stream& stream, ShortNameMarks& marks);

// No short names of beams, torpedo systems and engines (before any start-up).
void ClearComponentShortNames();
// Fills every short name: names.usr, then names.vn, then each item's own name for
// the items neither file named. Needs the hulls and components loaded.
void LoadShortNames();

}  // namespace hullcat
