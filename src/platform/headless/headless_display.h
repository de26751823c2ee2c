// The headless display: no window; every graphics mode is accepted, frames are
// presented to nobody (the display keeps the last one for tests), and the input
// comes from an input script.
#pragma once

#include <memory>
#include <vector>

#include "platform/backend/display_back_end.h"
#include "platform/headless/input_player.h"
#include "platform/headless/input_script.h"

namespace hullcat::platform {

// `shot` writes the picture of the script's `shot` steps.
std::unique_ptr<DisplayBackEnd> CreateHeadlessDisplay(std::vector<ScriptStep> script,
                                                      ShotWriter shot);

}  // namespace hullcat::platform
