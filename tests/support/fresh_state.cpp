#include "support/reset_all_state.h"

#include "config/config_state.h"
#include "devices/devices_state.h"
#include "graphics/graphics_state.h"
#include "hullfunc/assignment_store.h"
#include "io/io_state.h"
#include "platform/display/platform_state.h"
#include "shell/browse_state.h"
#include "shiplist/shiplist_state.h"
#include "shipview/detail_panel.h"
#include "ui/ui_state.h"
#include "util/util_state.h"
#include "viewer/viewer_state.h"

namespace hullcat::test {

namespace {

using Reset = void (*)();

// One line per subsystem, the top layer first, so that what a layer holds of the
// layers below is given back before those are reset.
constexpr Reset kResets[] = {
    ResetBrowseState,              // shell
    ResetViewerState,              // viewer
    ResetDetailPanel,              // ship description texts
    ReleaseHullFunctions,          // hullfunc
    ResetConfigState,              // config
    ResetShipListState,            // shiplist
    ResetUiState,                  // ui
    ResetDevicesState,             // devices
    ResetGraphicsState,            // graphics
    ResetIoState,                  // io
    platform::ResetPlatformState,  // platform
    ResetUtilState,                // util
};

}  // namespace

void ResetAllState() {
  for (Reset reset : kResets)
    reset();
}

}  // namespace hullcat::test
