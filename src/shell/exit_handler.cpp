/*
 * Links a clean-up procedure into the runtime's exit chain and remembers what it must put back.
 * InstallExitHandler has to run before the program sets its own keyboard vector, because it saves
 * the one in force at that moment.
 */
#include "shell/exit_handler.h"

#include "devices/timer.h"
#include "platform/host/runtime.h"
#include "platform/input/keyboard_vector.h"
#include "shell/browse_state.h"
#include "shell/runtime_error_report.h"

namespace hullcat {

namespace {

platform::ExitProcedure savedExitProc = nullptr;

}  // namespace

void InstallExitHandler() {
  shell.savedKeyboardVector = platform::GetKeyboardVector();
  savedExitProc = platform::runtime.exitProc;
  platform::runtime.exitProc = ExitHandler;
}

void ExitHandler() {
  // Puts the earlier procedure back first, so the chain continues with it.
  platform::runtime.exitProc = savedExitProc;
  platform::SetKeyboardVector(shell.savedKeyboardVector);
  StopTimer();
  if (platform::runtime.errorAddr != 0) {
    WriteRuntimeErrorReport(platform::runtime.exitCode, platform::runtime.errorAddr);
    platform::runtime.errorAddr = 0;
    platform::runtime.exitCode = kRuntimeErrorExitCode;
  }
}

}  // namespace hullcat
