#include "shell/browse_state.h"

#include "shell/main_window.h"
#include "shell/ship_list_window.h"

namespace hullcat {

int sortMode = kDefaultSortMode;
int otherSortField = kDefaultOtherSortField;

void ResetBrowseState() {
  sortMode = kDefaultSortMode;
  otherSortField = kDefaultOtherSortField;
  ForgetMainWindow();
  ForgetShipListWindow();
}

}  // namespace hullcat
