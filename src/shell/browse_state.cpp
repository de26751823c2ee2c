#include "shell/browse_state.h"

namespace hullcat {

int sortMode = kDefaultSortMode;
int otherSortField = kDefaultOtherSortField;

void ResetBrowseState() {
  sortMode = kDefaultSortMode;
  otherSortField = kDefaultOtherSortField;
}

}  // namespace hullcat
