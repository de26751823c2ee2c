// The ship list back to the start of the program: no hulls, blank components, empty
// truehull tables, no player names, no race mapping, a plain host, an empty ship
// list and no type-ahead text.
#pragma once

namespace hullcat {

void ResetShipListState();

}  // namespace hullcat
