#include "viewer/viewer_state.h"

namespace hullcat {

std::string viewerSearchText;

void ResetViewerState() {
  viewerSearchText.clear();
}

}  // namespace hullcat
