/*
 * Holds the viewer's one shared state and sets it back to its starting value.
 */
#include "viewer/viewer_state.h"

namespace hullcat {

ViewerState viewer;

void ResetViewerState() {
  viewer = {};
}

}  // namespace hullcat
