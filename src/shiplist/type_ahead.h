// Type-ahead in the ship list: the user types the beginning of a name and the list
// jumps to the first hull, from the current one on, whose name starts with it. The
// search text is kept in upper case; names are compared trimmed (the name rule) and
// in upper case. These functions give the position found; making it current is the
// list's job.
#pragma once

#include <cstddef>
#include <string>

namespace hullcat {

constexpr size_t kMaxSearchText = 50;

// The type-ahead text is ships.searchText (shiplist_state.h).

// The first position, from `start` on (1 when start is beyond the list), whose hull
// name begins with ships.searchText, wrapping from the end of the list to its start and
// stopping on reaching `current` again (so `current` is tested only when it is where
// the search starts). 0 when nothing matches, ships.searchText is empty or the list is.
int TypeAheadSearch(int start, int current);

// A first typed character: ships.searchText := c in upper case; then the search from
// `current` on. The position found, or 0.
int TypeAheadBegin(char c, int current);

// A further character while the type-ahead box is open: appended in upper case (when
// there is room) and searched from `current` on; a character that leads to no match
// is taken away again. The position found, or 0.
int TypeAheadExtend(char c, int current);

// Removes the last character; whether any text is left.
bool TypeAheadBackspace();

}  // namespace hullcat
