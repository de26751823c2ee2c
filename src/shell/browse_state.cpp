#include "shell/browse_state.h"

#include "shell/main_window.h"

namespace hullcat {

int sortMode = kDefaultSortMode;
int otherSortField = kDefaultOtherSortField;

void ResetBrowseState() {
  sortMode = kDefaultSortMode;
  otherSortField = kDefaultOtherSortField;
  ForgetMainWindow();
}

}  // namespace hullcat
