/*
 * Resets in one call the state that separate modules keep for the whole process, so that one run
 * leaves nothing behind for the next. It also drops host-side leftovers: the directory listings
 * and the fault plan.
 */
#include "platform/display/platform_state.h"

#include "platform/display/display.h"
#include "platform/host/dos_files.h"
#include "platform/host/fault_injection.h"
#include "platform/host/quit_request.h"
#include "platform/host/runtime.h"
#include "platform/input/keyboard_buffer.h"
#include "platform/input/keyboard_vector.h"
#include "platform/input/mouse_state.h"
#include "platform/video/vbe_bios.h"
#include "platform/video/video_adapter.h"

namespace hullcat::platform {

void ResetPlatformState() {
  StopDisplay();
  runtime = {};
  BiosSetMode(kBiosModeText);
  VbeConfiguration() = {};
  ClearKeyboardBuffer();
  SetKeyboardFlags(0);
  SetKeyboardVector(nullptr);
  ResetMouseHardware();
  ClearQuitRequest();
  ForgetDirectoryListings();
  SetFaultPlan({});
}

}  // namespace hullcat::platform
