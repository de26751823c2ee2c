#include "shell/hook_setup.h"

#include "config/config_dialogs.h"
#include "devices/timer.h"
#include "graphics/graphics_steps.h"
#include "io/memory_guard.h"
#include "ui/console_dialogs.h"

namespace hullcat {

void InstallProgramHooks() {
  SetGraphicsStep(GraphicsStepKind::kStartTimer, StartTimer);
  SetGraphicsStep(GraphicsStepKind::kStopTimer, StopTimer);
  // The console forms serve until the windowed dialogs exist.
  SetConfigDialogs(MessageBox, AskYesNo);
  SetOutOfMemoryReport(ShowOutOfMemory);
}

}  // namespace hullcat
